// The mine from its pool on a small stage: how it comes down, when it goes off, its charges and
// its counter, and how it goes out.
#include "units/Item_Mine.hpp"

#include "platform/scene/Transform.hpp"

#include "ItemRig.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lays mines from their pool on the rig's ground floor or first floor slab and reads back what
// they did. Lay takes a mine and arms it, Frames or Until runs the stage, and the tests then look
// at the zombies' lost hit points, at Out for the mine, and at the record in counters. That record
// grows through a whole test, and the rig gives out one slot number for new counters, so the lists
// tell how often something happened but not to which mine.
class ItemMineTest : public ItemRig {
protected:
    static glm::vec3 At(const Item_Mine* mine) { return mine->transform()->position(); }
};

TEST_F(ItemMineTest, AMineWithTwoChargesUnderACrowdGoesOffTwiceASecondApartThenGoesWithItsCounter) {
    std::vector<UnitZombie*> crowd;
    for (const float x : {-0.3f, -0.1f, 0.0f, 0.2f, 0.4f}) crowd.push_back(Zombie(x));
    // Power 10 to 10 takes the chance out of the damage: two blasts cost each zombie exactly 20.
    Item_Mine* mine = Lay({0.0f, 0.0f, 0.0f}, 2, 10, 10);
    std::vector<int> blastFrames;
    int lastLoss = 0;
    for (int frame = 0; frame < 240 && !Out(mine); ++frame) {
        Frames(1);
        if (Loss(crowd[0]) != lastLoss) blastFrames.push_back(frame);
        lastLoss = Loss(crowd[0]);
    }
    ASSERT_EQ(blastFrames.size(), 2u);
    EXPECT_LE(blastFrames[0], 31) << "the crowd in its area sets it off as soon as it lands";
    EXPECT_NEAR(blastFrames[1] - blastFrames[0], 60, 1) << "then a second later, not before";
    for (UnitZombie* zombie : crowd) EXPECT_EQ(Loss(zombie), 20);
    EXPECT_TRUE(Out(mine));
    EXPECT_TRUE(mine->Death);
    // The list must hold a single 1, so showing the full 2 on landing or a 0 at the end would
    // fail.
    EXPECT_EQ(counters->shown, (std::vector<int>{1})) << "landing in the crowd, it shows the charge left after the first";
    EXPECT_EQ(counters->hidden, (std::vector<int>{MineCounters::kSlot}));
    Frames(120);
    EXPECT_EQ(Loss(crowd[0]), 20);
}

TEST_F(ItemMineTest, AMineDropsOntoTheFloorAtTheFeetAndArmsThere) {
    UnitZombie* zombie = Zombie(0.3f, kFloor1);
    Item_Mine* mine = Lay({0.0f, kFloor1, 0.0f}, 2);
    EXPECT_FLOAT_EQ(At(mine).y, kFloor1 + 0.5f) << "laid half a unit up";
    EXPECT_TRUE(mine->bMove);
    // In the air its area is too high for the zombie; as it lands the area comes down with it.
    Frames(20);
    EXPECT_EQ(Loss(zombie), 0);
    // The mine is still falling here, so this one long step could carry it through the slab; it
    // must come to rest at 1.5.
    engine.Step(1.0 / 3.0);  // a hitch: the longest frame the clock allows
    ASSERT_TRUE(Until([&] { return Loss(zombie) > 0; }, 1.0));
    EXPECT_NEAR(At(mine).y, kFloor1, 0.05f);
    EXPECT_FALSE(mine->bMove);
    EXPECT_EQ(mine->FloorNum, 1);
    EXPECT_EQ(counters->at, At(mine) + glm::vec3(0.0f, 0.45f, 0.0f)) << "its counter stands over it";
}

TEST_F(ItemMineTest, AMineGoesOffOnlyForZombiesOfItsFloorInsideItsArea) {
    struct Case {
        const char* name;
        glm::vec3 zombie;
        bool fires;
    };
    // The zombie's x decides: 0.45 fires and exactly 0.5 does not, so the edge itself is outside.
    const std::vector<Case> cases = {
        {"inside", {0.45f, 0.0f, 0.0f}, true},
        {"on the area's edge", {0.5f, 0.0f, 0.0f}, false},
        {"beside it", {0.8f, 0.0f, 0.0f}, false},
        {"on the floor above it", {0.0f, kFloor1, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UnitZombie* zombie = Zombie(c.zombie.x, c.zombie.y);
        Item_Mine* mine = Lay({0.0f, 0.0f, 0.0f}, 5, 10, 10);
        Frames(60);
        EXPECT_EQ(mine->BoomCount < 5, c.fires);
        rt::Destroy(zombie->gameObject());
        mine->gameObject()->SetActive(false);
        Frames(1);
    }
}

TEST_F(ItemMineTest, AMineNoZombieComesToGoesOutAfterThirtySecondsWithItsCounter) {
    Item_Mine* mine = Lay({0.0f, 0.0f, 0.0f}, 3);
    // The two checks stand half a second either side of the thirty: 29.5 seconds, then 60 frames
    // more.
    Frames(static_cast<int>(29.5 / kFrame));
    EXPECT_FALSE(Out(mine));
    EXPECT_FALSE(counters->shown.empty());
    EXPECT_TRUE(counters->hidden.empty());
    Frames(60);
    EXPECT_TRUE(Out(mine));
    EXPECT_EQ(counters->hidden, (std::vector<int>{MineCounters::kSlot}));
}

TEST_F(ItemMineTest, AMineTakenBackByItsFullPoolTakesItsCounterAlong) {
    std::vector<Item_Mine*> mines;
    // Six mines empty the rig's pool of six, so the next Lay has to take one back.
    for (int i = 0; i < 6; ++i) mines.push_back(Lay({-1.0f + 0.3f * static_cast<float>(i), 0.0f, 0.0f}, 3));
    Frames(60);
    ASSERT_EQ(counters->shown.size(), 6u);
    ASSERT_TRUE(counters->hidden.empty());
    Item_Mine* seventh = Lay({1.0f, 0.0f, 0.0f}, 3);
    EXPECT_EQ(seventh, mines.back()) << "the pool takes over the mine it gave last";
    EXPECT_EQ(counters->hidden, (std::vector<int>{MineCounters::kSlot}));
    // A slot number kept from the old mine would be passed on as a counter already showing; a
    // negative one makes the markers give a slot.
    EXPECT_EQ(seventh->UiNum, -1) << "the new mine asks for a counter of its own";
}

}  // namespace
