// The first stage with its floating markers up, drawn offscreen through the stage and interface
// cameras: two zombies hit, their health bars, the damage numbers rising and coins flying into
// the money counter, against a picture taken of it before. With KESTRUNE_UPDATE_SCREENS=1 set
// the new picture replaces the old one.
#include "core/FloatingIcons.hpp"
#include "core/StageHud.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/content/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/icons/IconAtlas.hpp"
#include "presentation/GameArt.hpp"
#include "presentation/IconList.hpp"
#include "units/UnitZombie.hpp"
#include "world/ZS_Camera.hpp"

#include "support/ContentObjects.hpp"
#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// The money counter where the HUD has it, top left.
class CounterAt : public StageHud {
public:
    rt::Transform* counter = nullptr;
    // Hands back the transform the fixture placed, and null until the constructor below has set
    // it.
    rt::Transform* MoneyLabel() override { return counter; }
};

// The members at the bottom are built before the constructor body runs, so the body can already
// hand the art to the renderer and the icon atlas to the interface.
class MarkerPicture : public StageRig {
protected:
    MarkerPicture() {
        // Seeded before anything is built, so that draws from rt::Random repeat from run to run
        // and the picture can be compared.
        rt::Random::Seed(1);
        GameArt::HandTo(renderer);
        if (auto atlas = rt::Resources::Load<rt::ui::IconAtlas>("UI/Icons")) atlas->AddTo(ui.icons());
        AddHero();
        ZS_Camera* rig = AddStageCamera();
        // The objects are used in the order of the names asked for: 0 is the interface camera, 1
        // the play root.
        const auto built = BuildObjectsOf(library, "0_Loading", {"UiCamera", "UiRoot_Play"});
        manager->go_Camera = {rig->gameObject(), built.at(0)};
        manager->go_UiRoot_Play = built.at(1);
        manager->sc_IconList = built.at(1)->GetComponentInChildren<IconList>(true);
        auto* counter = rt::GameObject::Create("Label_MoneyCount");
        counter->transform()->SetPosition({-560.0f, 310.0f, 0.0f});
        hud = counter->AddComponent<CounterAt>();
        hud->counter = counter->transform();
        manager->sc_Ui_InGameInfo = hud;
        // Runs last, once the manager holds its cameras, play root, icon list and money counter.
        manager->Icons().Init();
    }

    // The order matters: the renderer takes a reference to the backend, so the backend is declared
    // first and destroyed after it.
    rt::OffscreenBackend backend{{1280, 720}};
    rt::RenderSystem renderer{engine, backend};
    rt::ui::UiSystem ui{engine};
    CounterAt* hud = nullptr;
};

TEST_F(MarkerPicture, DamageNumbersCoinsInFlightAndHealthBarsOverTheFirstStage) {
    EnterStage("Stage_0");
    const glm::vec3 hero = manager->GetPlayerPos();
    FloatingIcons& icons = manager->Icons();
    struct Hit {
        float ahead, health;
        int damage;
    };
    // Each hit stands on the hero's own height and depth, moved along x only: the first 3.2 ahead,
    // the second 5.4.
    for (const Hit& hit : {Hit{3.2f, 0.65f, 24}, Hit{5.4f, 0.3f, 37}}) {
        UnitZombie* zombie = AddZombie();
        rt::Transform* tm = zombie->transform();
        tm->SetPosition(hero + glm::vec3(hit.ahead, 0.0f, 0.0f));
        const int bar = icons.HpInit(tm, 1.25f);
        icons.HpUpdate(bar, tm, 1.25f, hit.health);
        icons.ShowIconDamage(tm->position() + glm::vec3(0.0f, 1.45f, 0.0f), hit.damage);
    }
    // The coins start at the first zombie's x, 0.8 above the hero's position.
    icons.ShowIconMoney(hero + glm::vec3(3.2f, 0.8f, 0.0f), 3);
    // The frame count is part of the picture: another number catches the markers at another point
    // of their movement.
    Frames(14);

    const rt::Image& shot = backend.image();
    const auto expectedFile = std::filesystem::path(KESTRUNE_TEST_DIR) / "fixtures" / "screens" / "stage0_markers.png";
    // Only the variable's presence counts, so a value of 0 also rewrites the picture. The test
    // then ends as skipped, with nothing compared.
    if (std::getenv("KESTRUNE_UPDATE_SCREENS")) {
        rt::PngFile::Write(expectedFile, shot);
        GTEST_SKIP() << "took a new " << expectedFile.filename();
    }
    const rt::Image expected = rt::PngFile::Read(expectedFile);
    // Sizes must match before the loop, which reads both pictures at the same coordinates.
    ASSERT_EQ(shot.width(), expected.width());
    ASSERT_EQ(shot.height(), expected.height());
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const rt::Rgba8 a = shot.At(x, y), b = expected.At(x, y);
            // A pixel counts once when its worst colour channel is off by more than 2: red 100
            // against 102 passes, 100 against 103 counts. Alpha is not compared.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
