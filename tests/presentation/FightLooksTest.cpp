// The fight as a player sees it, drawn from the real content against pictures taken of it
// earlier: the nine zombies dressed as their templates dress them (standing, running, striking,
// kneeling for the finishing blow), the hero's shots with the fight's pool effects, and a survivor
// following the hero toward a gunman. And the show effects the hero's combat makes by path: each
// is there, and each goes away by itself.
#include "platform/content/Instantiate.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "presentation/GameArt.hpp"
#include "units/UnitPlayer.hpp"

#include "support/PictureMatch.hpp"
#include "support/StageRig.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::filesystem::path kFolder = std::filesystem::path(KESTRUNE_TEST_DIR) / "fixtures" / "fight-looks";

class FightLooks : public StageRig {
protected:
    FightLooks() { GameArt::HandTo(renderer); }

    // The fixture scene, built below a holder and switched on with it.
    rt::GameObject& Build(const char* scene) { return *BuildFixture(std::string("fight-looks/") + scene, false); }

    // This frame against the picture taken before (or taken anew).
    void ExpectPicture(const char* picture) {
        const std::filesystem::path file = kFolder / picture;
        if (TakingNewPictures()) {
            rt::PngFile::Write(file, backend.image());
            GTEST_SKIP() << "took a new " << picture;
        }
        const rt::Image expected = rt::PngFile::Read(file);
        ASSERT_EQ(backend.image().width(), expected.width());
        ASSERT_EQ(backend.image().height(), expected.height());
        const PictureDifference d = ComparePictures(backend.image(), expected);
        EXPECT_EQ(d.differing, 0) << picture << ": first at (" << d.firstX << ", " << d.firstY << ")";
    }

    rt::OffscreenBackend backend{{1280, 720}};
    rt::RenderSystem renderer{engine, backend};
};

TEST_F(FightLooks, NineZombiesAsTheirTemplatesDressThem) {
    rt::GameObject& fixture = Build("Zombies.scene.json");
    rt::GameObject* shelf = rt::GameObject::Create("Templates", engine.activeScene(), false);
    int dressed = 0;
    for (int n = 0; n < 9; ++n) {
        const std::string name = fmt::format("Zombie_{:03}", n);
        const auto* own = rt::Instantiate(*library.LoadTemplate("Prefab/Chr/" + name), shelf->transform())
                              ->GetComponent<rt::FigureRenderer>();
        ASSERT_NE(own, nullptr) << name;
        for (auto* figure : fixture.GetComponentsInChildren<rt::FigureRenderer>(true)) {
            if (figure->gameObject()->name() != name) continue;
            figure->figure = own->figure;
            figure->variant = own->variant;
            figure->height = own->height;
            ++dressed;
        }
    }
    EXPECT_EQ(dressed, 9 * 4) << "four rows of nine";
    fixture.SetActive(true);
    Frames(1);
    ExpectPicture("zombies.png");
}

TEST_F(FightLooks, ShotsAndEffectsOfTheFight) {
    Build("Shots.scene.json").SetActive(true);
    Frames(4);  // a fifteenth of a second into every shot and effect
    ExpectPicture("shots.png");
}

TEST_F(FightLooks, ASurvivorFollowsTheHeroTowardAGunman) {
    Build("Follow.scene.json").SetActive(true);
    rt::Random::Seed(3);
    UnitPlayer* hero = AddHero();
    Play({1.2f, 0.0f, 0.0f});
    manager->bNpcActive = true;
    // The follower behind him, the gunman ahead, each walking as his template has him walk.
    for (const auto& [npc, x] : {std::pair{"Npc_001", 0.5f}, std::pair{"Npc_002", 6.6f}}) {
        const auto prefab = library.LoadTemplate(std::string("Prefab/Chr/") + npc);
        ASSERT_NE(prefab, nullptr) << npc;
        rt::Instantiate(*prefab, {x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    }
    hero->SetDIr(EnumList::DIR::Right);
    // He walks a little way and stops; the survivor catches up and the gunman comes to shoot.
    Frames(40, [&] { hero->Move(EnumList::DIR::Right); });
    Frames(75);
    ExpectPicture("follow.png");
}

TEST_F(FightLooks, EveryShowEffectOfTheHerosCombatIsThereAndGoesAwayByItself) {
    std::vector<std::string> names{"ShowFx_hammer03", "ShowFx_stun"};
    for (int gun = 0; gun <= 6; ++gun)
        for (const char* form : {"ShowFx_attack_w{}", "ShowFx_attack_w_b{}", "ShowFx_attack_w{}_idle"})
            names.push_back(fmt::format(fmt::runtime(form), gun));
    UnitPlayer* hero = AddHero();
    ASSERT_NE(hero, nullptr);
    std::vector<rt::Ref<rt::GameObject>> shown;
    for (const std::string& name : names) {
        const auto prefab = library.LoadTemplate("Prefab/ShowFx/" + name);
        ASSERT_NE(prefab, nullptr) << name;
        rt::GameObject* fx = rt::Instantiate(*prefab, hero->transform());
        fx->SetActive(true);
        shown.emplace_back(fx);
    }
    Frames(2);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(shown[i]) << names[i] << " is shown";
    Frames(90);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_FALSE(shown[i]) << names[i] << " stays on the hero";
}

}  // namespace
