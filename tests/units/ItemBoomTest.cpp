// The grenade from its pool on a small stage: its flight, where it stops, its fuse.
#include "units/Item_Boom.hpp"

#include "platform/scene/Transform.hpp"

#include "support/EnumPrint.hpp"

#include "ItemRig.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DIR = EnumList::DIR;

class ItemBoomTest : public ItemRig {
protected:
    // Frames until the grenade has burst, or -1 when it has not within `limit`.
    int FramesToBurst(Item_Boom* grenade, int limit = 120) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (Out(grenade)) return frame;
            Frames(1);
        }
        return -1;
    }
    static glm::vec3 At(const Item_Boom* grenade) { return grenade->transform()->position(); }
};

TEST_F(ItemBoomTest, AGrenadeThrownAtAWallStopsAtItsFaceAndBurstsThere) {
    const float step = 5.0f * static_cast<float>(kFrame);  // one frame of flight
    for (const DIR dir : {DIR::Right, DIR::Left}) {
        SCOPED_TRACE(EnumName(dir));
        const float sign = dir == DIR::Right ? 1.0f : -1.0f;
        // The wall's near face 1 unit ahead of the throw; a zombie behind the thrower (one in the
        // grenade's way would stop it first), one beyond the wall.
        const float face = 5.0f + sign;
        Wall(dir == DIR::Right ? face : face - 0.4f);
        UnitZombie* behind = Zombie(face - 1.5f * sign);
        UnitZombie* beyond = Zombie(face + 0.7f * sign);
        Item_Boom* grenade = Throw(dir, {5.0f, 1.2f, 0.0f});
        const int frames = FramesToBurst(grenade);
        ASSERT_GT(frames, 0);
        EXPECT_LE(frames, 14) << "it bursts the moment it reaches the wall, long before its fuse";
        EXPECT_NEAR(At(grenade).x, face, step + 1e-4f);
        EXPECT_GT(At(grenade).y, 0.0f) << "the wall stopped it in the air";
        EXPECT_GT(Loss(behind), 0);
        EXPECT_EQ(Loss(beyond), 0) << "the wall's block keeps the blast out";
        rt::Destroy(behind->gameObject());
        rt::Destroy(beyond->gameObject());
        Frames(1);
    }
}

TEST_F(ItemBoomTest, EveryGrenadeBurstsOneSecondAfterItLeftAtTheLatest) {
    struct Case {
        std::string name;
        DIR dir;
        glm::vec3 from;
        bool collBoom;
        bool waits;  // for its fuse
    };
    const std::vector<Case> cases = {
        {"thrown right over a gap of the stage", DIR::Right, {45.0f, 3.0f, 0.0f}, true, true},
        {"thrown left over a gap of the stage", DIR::Left, {-45.0f, 3.0f, 0.0f}, true, true},
        {"dropped onto the floor", DIR::None, {0.0f, 0.6f, 0.0f}, false, true},
        {"thrown along the floor without bursting on landing", DIR::Right, {0.0f, 0.4f, 0.0f}, false, true},
        {"thrown onto the floor", DIR::Right, {0.0f, 0.4f, 0.0f}, true, false},
    };
    const int fuse = static_cast<int>(Item_Boom::kFuse / kFrame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Item_Boom* grenade = Throw(c.dir, c.from, 10, 20, c.collBoom);
        const int frames = FramesToBurst(grenade);
        ASSERT_GT(frames, 0);
        EXPECT_LE(frames, fuse + 1);
        if (c.waits) EXPECT_GE(frames, fuse);
        else EXPECT_LT(frames, fuse / 2);
    }
}

TEST_F(ItemBoomTest, AGrenadeComesDownOnTheFloorUnderItAndBurstsThere) {
    // Heights above the first floor; at 5 units a second it falls further in a frame than the
    // landing band, so most of them would sink through a floor they only test for.
    for (const float above : {0.03f, 0.3f, 0.57f, 0.61f, 0.9f, 1.0f}) {
        SCOPED_TRACE(above);
        UnitZombie* upstairs = Zombie(above + 0.5f, kFloor1);
        UnitZombie* downstairs = Zombie(above + 0.5f, 0.0f);
        Item_Boom* grenade = Throw(DIR::Right, {0.0f, kFloor1 + above, 0.0f}, 10, 10);
        ASSERT_GT(FramesToBurst(grenade), -1);
        EXPECT_NEAR(At(grenade).y, kFloor1, 0.05f);
        EXPECT_EQ(grenade->FloorNum, 1);
        EXPECT_EQ(Loss(upstairs), 10);
        EXPECT_EQ(Loss(downstairs), 0);
        rt::Destroy(upstairs->gameObject());
        rt::Destroy(downstairs->gameObject());
        Frames(1);
    }
}

TEST_F(ItemBoomTest, AGrenadeLandsOnItsFloorThroughALongFrame) {
    UnitZombie* upstairs = Zombie(1.0f, kFloor1);
    Item_Boom* grenade = Throw(DIR::Right, {0.0f, kFloor1 + 1.0f, 0.0f}, 10, 10);
    engine.Step(1.0 / 3.0);  // a hitch: the longest frame the clock allows
    ASSERT_GT(FramesToBurst(grenade), -1);
    EXPECT_EQ(grenade->FloorNum, 1);
    EXPECT_EQ(Loss(upstairs), 10);
}

TEST_F(ItemBoomTest, AGrenadeBurstingTheMomentItLandsCountsTheBlockWhereItIs) {
    Wall(10.0f);
    UnitZombie* zombie = Zombie(1.0f);
    // The first throw from the pool's grenade ends in the right-hand block ...
    Item_Boom* grenade = Throw(DIR::Right, {20.0f, 0.3f, 0.0f});
    ASSERT_GT(FramesToBurst(grenade), 0);
    EXPECT_EQ(grenade->BlockNum, 1);
    // ... and the same grenade, thrown next from the floor itself, bursts in its first frame.
    grenade->gameObject()->SetActive(true);
    grenade->ShowBoom(DIR::Right, 10, 20, {1.0f, 0.0f, 0.0f}, true);
    EXPECT_EQ(FramesToBurst(grenade), 1);
    EXPECT_GT(Loss(zombie), 0);
}

}  // namespace
