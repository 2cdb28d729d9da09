// What a grenade and a mine do when they go off, on a small stage with real zombies: the damage
// they draw, whom they reach across floors and blocks, and what shows when they hit nobody.
#include "units/ItemBlast.hpp"

#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"

#include "ItemRig.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using DIR = EnumList::DIR;

class ItemBlastTest : public ItemRig {
protected:
    enum class Kind { Grenade, Mine };
    static std::string Name(Kind kind) { return kind == Kind::Grenade ? "grenade" : "mine"; }
    static float Reach(Kind kind) { return kind == Kind::Grenade ? 2.0f : 1.0f; }

    // One blast of the kind at x on the ground floor: a grenade bursting where it lands, a mine set
    // off by a zombie in its area. Returns once it went off.
    void Blast(Kind kind, float x, int powerMin, int powerMax) {
        const glm::vec3 at{x, 0.0f, 0.0f};
        if (kind == Kind::Grenade) {
            Item_Boom* grenade = Throw(DIR::None, at, powerMin, powerMax, true);
            ASSERT_TRUE(Until([&] { return Out(grenade); }, 0.5));
            return;
        }
        Item_Mine* mine = Lay(at, 1, powerMin, powerMax);
        ASSERT_TRUE(Until([&] { return Out(mine); }, 2.0)) << "nobody set the mine off";
    }
};

TEST_F(ItemBlastTest, TheDamageIsDrawnUpToButNotIncludingTheUpperBoundAndEqualBoundsGiveThatValue) {
    rt::Random::Seed(7);
    for (const Kind kind : {Kind::Grenade, Kind::Mine}) {
        SCOPED_TRACE(Name(kind));
        // A crowd inside the mine's area and the grenade's reach: a fresh draw for each of them.
        std::vector<UnitZombie*> crowd;
        for (int i = 0; i < 20; ++i) crowd.push_back(Zombie(-0.4f + 0.04f * static_cast<float>(i)));
        std::set<int> seen;
        for (int blast = 0; blast < 10; ++blast) {
            std::vector<int> before;
            for (UnitZombie* zombie : crowd) before.push_back(Loss(zombie));
            Blast(kind, 0.0f, 10, 20);
            for (std::size_t i = 0; i < crowd.size(); ++i) seen.insert(Loss(crowd[i]) - before[i]);
        }
        EXPECT_EQ(seen, (std::set<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
        std::vector<int> before;
        for (UnitZombie* zombie : crowd) before.push_back(Loss(zombie));
        Blast(kind, 0.0f, 15, 15);
        for (std::size_t i = 0; i < crowd.size(); ++i) EXPECT_EQ(Loss(crowd[i]) - before[i], 15);
        for (UnitZombie* zombie : crowd) rt::Destroy(zombie->gameObject());
        Frames(1);
    }
}

TEST_F(ItemBlastTest, ABlastHurtsOnlyZombiesOfItsFloorAndBlockWithinItsReach) {
    constexpr float x = 5.0f;
    Wall(5.5f);  // blocks part at 5.7
    for (const Kind kind : {Kind::Grenade, Kind::Mine}) {
        SCOPED_TRACE(Name(kind));
        const float reach = Reach(kind);
        struct Case {
            std::string name;
            glm::vec2 at;
            bool hurt;
        };
        const std::vector<Case> cases = {
            {"beside it on the left", {x - 0.6f, 0.0f}, true},
            {"beside it on the right", {x + 0.4f, 0.0f}, true},
            {"just out of reach on the left", {x - reach - 0.05f, 0.0f}, false},
            {"far to the left in its block", {x - 5.0f, 0.0f}, false},
            {"beyond the wall, within reach", {x + 0.95f, 0.0f}, false},
            {"right above it on the next floor", {x, kFloor1}, false},
        };
        std::vector<UnitZombie*> zombies;
        for (const auto& c : cases) zombies.push_back(Zombie(c.at.x, c.at.y));
        Blast(kind, x, 10, 10);
        for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Loss(zombies[i]), cases[i].hurt ? 10 : 0) << cases[i].name;
        for (UnitZombie* zombie : zombies) rt::Destroy(zombie->gameObject());
        Frames(1);
    }
}

TEST_F(ItemBlastTest, ABlastThatKillsACrowdKillsEveryOneOfIt) {
    for (const Kind kind : {Kind::Grenade, Kind::Mine}) {
        SCOPED_TRACE(Name(kind));
        std::vector<UnitZombie*> crowd;
        for (const float x : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
            crowd.push_back(Zombie(x));
            crowd.back()->CurrentHp = 5;
        }
        ASSERT_EQ(manager->GetZombieCount(), 5);
        // Each death takes its zombie out of the list the blast goes through.
        Blast(kind, 0.0f, 10, 10);
        for (const UnitZombie* zombie : crowd) EXPECT_FALSE(zombie->gameObject()->activeSelf());
        EXPECT_EQ(manager->GetZombieCount(), 0);
        for (UnitZombie* zombie : crowd) rt::Destroy(zombie->gameObject());
        Frames(1);
    }
}

TEST_F(ItemBlastTest, ABlastThatHitsNobodyStillShowsAndShakesTheCamera) {
    const auto verystrong = ZS_Camera::Strength(EnumList::CAMERASHAKE::verystrong);
    twoBlocks->split = 0.2f;
    for (const Kind kind : {Kind::Grenade, Kind::Mine}) {
        SCOPED_TRACE(Name(kind));
        // Only a zombie the wall keeps out: it sets the mine off but is not in its block.
        UnitZombie* beyond = Zombie(0.45f);
        Frames(90);  // the previous blast (1.2 s) has gone and the camera is still
        ASSERT_EQ(BlastsShowing(), 0);
        ASSERT_FALSE(camera->bCameraShake);
        Blast(kind, 0.0f, 10, 20);
        EXPECT_EQ(Loss(beyond), 0);
        EXPECT_EQ(BlastsShowing(), 1);
        EXPECT_TRUE(camera->bCameraShake);
        EXPECT_FLOAT_EQ(camera->fCameraShakeValue, verystrong.value);
        rt::Destroy(beyond->gameObject());
    }
}

}  // namespace
