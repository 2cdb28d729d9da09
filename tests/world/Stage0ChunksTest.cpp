// The first stage as stored: walking the hero across it keeps only his stretch and its two
// neighbours in play, and its points send their units as the hero comes near them.
#include "units/UnitPlayer.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/PoolManager.hpp"

#include "platform/scene/GameObject.hpp"

#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the stored Stage_0 and moves the hero across it in small steps, counting active chunks and
// units taken from the pools. SetUp creates the pools before entering the stage, so that the
// stage's points can find them by name. It then keeps the stage's MapCombineCheck, whose chunk
// lists the test reads after each step.
class Stage0Chunks : public StageRig {
protected:
    void SetUp() override {
        pools = PoolManager::Instance();
        for (const char* name : {"Zombie_000", "Zombie_001", "Npc_001"})
            pools->Create_ObjectPool(name, std::string("Prefab/Chr/") + name, 2);
        hero = AddHero();
        EnterStage("Stage_0");
        stage = rt::FindObjectOfType<MapCombineCheck>();
        ASSERT_NE(stage, nullptr);
    }

    // An empty slot in a list counts as not active.
    static int ActiveIn(const MapCombineCheck::ChunkList& list) {
        int n = 0;
        for (const auto& chunk : list) n += chunk && chunk->activeSelf() ? 1 : 0;
        return n;
    }
    int Out(const std::string& pool) const {
        int n = 0;
        for (const auto& go : pools->PoolDic.at(pool).PoolList) n += go->activeSelf() ? 1 : 0;
        return n;
    }

    PoolManager* pools = nullptr;
    UnitPlayer* hero = nullptr;
    MapCombineCheck* stage = nullptr;
};

TEST_F(Stage0Chunks, WalkingAcrossKeepsAtMostThreeChunksOfEachKindAndPointsSendAsTheHeroComes) {
    Frames(1);
    EXPECT_EQ(Out("Zombie_000") + Out("Zombie_001"), 2) << "the starting stretch's zombies, once play began";
    EXPECT_EQ(Out("Npc_001"), 0) << "the survivor's point is two stretches ahead";
    // Steps of 0.25 are exact in binary floating point, so the walk lands on 8.0 exactly, the x
    // from which the NPC is expected.
    for (float x = 0.0f; x < 29.5f; x += 0.25f) {
        hero->SetUnitPos({x, 0.0f, 0.0f});
        Frames(1);
        // Three is the hero's own chunk plus one on either side; each list is held to that limit
        // separately.
        for (const auto* list : {&stage->Combine_Back_List, &stage->Combine_Wall_List, &stage->Combine_Obj_List,
                                 &stage->Bg_Coll_List})
            ASSERT_LE(ActiveIn(*list), 3) << "at x " << x;
        ASSERT_EQ(Out("Npc_001"), x >= 8.0f ? 1 : 0) << "at x " << x;
    }
    EXPECT_EQ(Out("Zombie_000") + Out("Zombie_001"), 2) << "no second zombie while the first is out";
}

}  // namespace
