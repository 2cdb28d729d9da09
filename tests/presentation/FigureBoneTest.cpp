// The loading scene's hero's bones follow his drawn body: the hand is where his arm ends, on the
// side he faces and in front of him whichever way he faces, and it points along his forearm.
#include "presentation/FigureBone.hpp"

#include "core/Info.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/scene/Object.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"

#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace {

class FigureBoneTest : public StageRig {
protected:
    FigureBoneTest() {
        hero = AddHero();
        figure = hero->GetComponent<rt::FigureRenderer>();
    }
    FigureBone* Bone(const std::string& name) const {
        rt::Transform* tm = Info::GetFindTm(name, hero->transform());
        return tm ? tm->gameObject()->GetComponent<FigureBone>() : nullptr;
    }
    // The bone's place relative to the hero's feet after following the clip.
    glm::vec3 After(const std::string& bone, const std::string& clip) {
        figure->clip = clip;
        FigureBone* b = Bone(bone);
        b->Follow();
        return b->transform()->position() - hero->transform()->position();
    }

    UnitPlayer* hero = nullptr;
    rt::FigureRenderer* figure = nullptr;
};

TEST_F(FigureBoneTest, TheHandIsOnTheSideHeFacesAndInFrontOfHimBothWays) {
    ASSERT_NE(Bone("Bip001 R Hand"), nullptr);
    ASSERT_NE(figure, nullptr);
    rt::DestroyImmediate(hero->GetComponent<rt::Animator>());  // the clip set on the figure poses him
    for (const auto dir : {EnumList::DIR::Right, EnumList::DIR::Left}) {
        SCOPED_TRACE(EnumName(dir));
        hero->transform()->SetRotation(Info::GetRotationDir(dir));
        const float ahead = dir == EnumList::DIR::Right ? 1.0f : -1.0f;
        // Aiming, the hand is held out ahead at chest height.
        const glm::vec3 aim = After("Bip001 R Hand", "idle_attack01");
        EXPECT_GT(aim.x * ahead, 0.15f);
        EXPECT_GT(aim.y, 0.4f);
        EXPECT_LT(aim.y, 0.8f);
        EXPECT_LT(aim.z, 0.0f) << "in front of him";
        // Standing, the arm hangs: the hand is lower and points down.
        const glm::vec3 rest = After("Bip001 R Hand", "idle0");
        EXPECT_LT(rest.y, aim.y - 0.1f);
        EXPECT_LT(Bone("Bip001 R Hand")->transform()->TransformDirection({1, 0, 0}).y, -0.5f);
        EXPECT_LT(rest.z, 0.0f);
        // The hammer's holster is behind him.
        EXPECT_GT(After("Bip001 Spine2", "idle0").z, 0.0f);
    }
}

}  // namespace
