// The stage's floor and chunk bookkeeping in play: which block a position lies in, doors joining
// blocks, the three chunks around the hero, the stars' numbers and the one cash box of a run.
#include "world/MapCombineCheck.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "units/UnitPlayer.hpp"
#include "world/Star.hpp"
#include "world/Trigger_CashBox.hpp"

#include "support/StageRig.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using BlockList = MapCombineCheck::BlockList;
using TUTOLIST = EnumList::TUTOLIST;

// Every check here goes through the manager: a test builds the stage component switched off, fills
// its lists, switches it on, then asks or moves things through `manager` and reads the lists and
// active flags back. Helpers hang chunk groups and cash boxes under the stage's object, and two
// readers turn their active state into plain numbers to compare. The lists must be filled before
// the switch-on, since stars are numbered and a box is chosen at that moment. Chunk numbers follow
// one rule, the hero's block number plus 2.
class MapCombineCheckTest : public StageRig {
protected:
    // A stage component filled in before it comes into play, as a loaded stage has it.
    MapCombineCheck* Stage(const std::function<void(MapCombineCheck&)>& prepare = {}) {
        auto* go = rt::GameObject::Create("MapCombineCheck");
        // Switched off before the component is added, so that it does not come into play with
        // empty lists; the SetActive(true) below does that once `prepare` has filled them.
        go->SetActive(false);
        auto* stage = go->AddComponent<MapCombineCheck>();
        if (prepare) prepare(*stage);
        go->SetActive(true);
        return stage;
    }
    // `count` chunk groups "<prefix>n" under the stage component's object, entry n = chunk n.
    MapCombineCheck::ChunkList Chunks(MapCombineCheck& stage, const std::string& prefix, int count) {
        MapCombineCheck::ChunkList list;
        for (int n = 0; n < count; ++n) {
            auto* chunk = rt::GameObject::Create(prefix + std::to_string(n));
            chunk->transform()->SetParent(stage.transform());
            // Chunks stand 8 units apart, the same width as one step of the hero's number: x *
            // 0.125 grows by 1 every 8 units.
            chunk->transform()->SetPosition({8.0f * n, 0.0f, 0.0f});
            list.emplace_back(chunk);
        }
        return list;
    }
    static std::vector<int> Active(const MapCombineCheck::ChunkList& list) {
        // Collected in index order, so the result can be compared directly with an ascending list
        // such as {1, 2, 3}.
        std::vector<int> on;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    }
    // The hero's chunk as the manager keeps it (x * 0.125), then one frame.
    void HeroChunk(int chunk) {
        // Written straight into the manager, so a test can name a chunk without having a hero; the
        // frame after it lets the stage notice the new number.
        manager->PlayerBlockNum = chunk;
        Frames(1);
    }
    std::vector<Trigger_CashBox*> CashBoxes(MapCombineCheck& stage, int count) {
        std::vector<Trigger_CashBox*> boxes;
        for (int i = 0; i < count; ++i) {
            auto* go = rt::GameObject::Create("CashBox_" + std::to_string(i));
            go->transform()->SetParent(stage.transform());
            go->transform()->SetPosition({5.0f + 10.0f * i, 0.0f, 0.0f});
            boxes.push_back(go->AddComponent<Trigger_CashBox>());
        }
        return boxes;
    }
    // Gives the index of the shown box if there is exactly one, otherwise a negative number that
    // tells how many there were: none gives -1, two give -3, three give -4. A box must be both
    // chosen (`Show`) and switched on to count.
    static int Shown(const std::vector<Trigger_CashBox*>& boxes) {
        int n = -1, count = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->Show && boxes[i]->gameObject()->activeSelf()) n = static_cast<int>(i), ++count;
        return count == 1 ? n : -1 - count;
    }
};

// Floor 0 as the block search leaves it: walls hit at 5 and 10 (blocks overlap by 0.1); floor 1
// has no wall; floor 2 begins right of a gap.
void ThreeFloors(MapCombineCheck& stage) {
    // Each block starts 0.1 before the end of its left neighbour, so a spot such as 5.15 lies in
    // two blocks and the order of the list decides.
    stage.FloorBlockList_0 = {{0.0f, 5.2f}, {5.1f, 10.2f}, {10.1f, 100.0f}};
    stage.FloorBlockList_1 = {{0.0f, 100.2f}};
    stage.FloorBlockList_2 = {{2.0f, 5.2f}, {5.1f, 9.2f}};
}

TEST_F(MapCombineCheckTest, BlockQueriesAnswerTheFirstBlockHoldingTheSpotElseZero) {
    EXPECT_EQ(manager->GetBlockNum(0, 7.0f), 0) << "no stage component yet";
    MapCombineCheck* stage = Stage(ThreeFloors);
    EXPECT_EQ(manager->sc_MapCombineCheck.get(), stage);
    struct Case {
        int floor;
        float x;
        int block;
        const char* why;
    };
    // The search takes the first block with start <= x < end: 5.15 is below 5.2 and gives 0, while
    // 5.2 itself fails there and falls to {5.1, 10.2}, block 1. A miss also answers 0, so a caller
    // cannot tell "no block here" from the first block.
    const Case cases[] = {
        {0, 0.0f, 0, "a block's start is inside it"},       {0, 5.15f, 0, "the overlap answers the left block"},
        {0, 5.2f, 1, "a block's end is outside it"},         {0, 7.0f, 1, "the middle block"},
        {0, 10.15f, 1, "the second overlap"},                 {0, 99.9f, 2, "the last block"},
        {0, 100.0f, 0, "past the last block"},               {0, -0.5f, 0, "left of the first block"},
        {1, 0.0f, 0, "a floor with no wall"},                {1, 100.1f, 0, "a floor with no wall, its far end"},
        {2, 1.0f, 0, "left of a first block starting late"}, {2, 6.0f, 1, "second block of a third floor"},
        {2, 9.5f, 0, "past a floor's last block"},           {3, 4.0f, 0, "a floor without blocks"},
        {-1, 4.0f, 0, "below the ground floor"},             {4, 7.0f, 0, "above the top floor"},
    };
    for (const Case& c : cases) EXPECT_EQ(manager->GetBlockNum(c.floor, c.x), c.block) << c.why;
    // Destroyed at once rather than at the end of a frame, so the very next query already meets a
    // manager without a stage.
    rt::DestroyImmediate(stage->gameObject());
    EXPECT_EQ(manager->GetBlockNum(0, 7.0f), 0) << "the stage is gone";
}

TEST_F(MapCombineCheckTest, AnOpenedDoorMakesBothSidesOneBlockAndKeepsTheOthersApart) {
    MapCombineCheck* stage = Stage([](MapCombineCheck& s) {
        s.FloorBlockList_1 = {{0.0f, 5.2f}, {5.1f, 10.2f}, {10.1f, 15.2f}, {15.1f, 100.0f}};
    });
    // The join keeps the start of block 1 and the end of block 2, giving {5.1, 15.2}. One entry
    // fewer means the old block 3 is number 2 from now on.
    manager->OnBlockCombine(1, 1, 2);  // the door at 10
    EXPECT_EQ(stage->FloorBlockList_1, (BlockList{{0.0f, 5.2f}, {5.1f, 15.2f}, {15.1f, 100.0f}}));
    EXPECT_EQ(manager->GetBlockNum(1, 7.0f), 1) << "left of the door";
    EXPECT_EQ(manager->GetBlockNum(1, 12.0f), 1) << "right of the door";
    EXPECT_EQ(manager->GetBlockNum(1, 2.0f), 0) << "behind the closed wall at 5";
    EXPECT_EQ(manager->GetBlockNum(1, 20.0f), 2) << "behind the closed wall at 15";

    // The same numbers name a different pair this time, because the first join moved the last
    // block down: {5.1, 15.2} and {15.1, 100} become {5.1, 100}.
    manager->OnBlockCombine(1, 1, 2);  // then the door at 15: the last two
    EXPECT_EQ(stage->FloorBlockList_1, (BlockList{{0.0f, 5.2f}, {5.1f, 100.0f}}));
    EXPECT_EQ(manager->GetBlockNum(1, 20.0f), manager->GetBlockNum(1, 7.0f));

    // A copy, not a reference, so that the list can be compared with its state before the refused
    // calls.
    const BlockList joined = stage->FloorBlockList_1;
    // Two blocks are left, so 2 is past the end and -1 before the start. {1, 1, 0} names two
    // existing blocks, but right before left, and is refused too. The last two ask for floors 4
    // and -1 and must not touch floor 1.
    for (auto [floor, a, b] : {std::tuple{1, 1, 2}, {1, -1, 0}, {1, 0, 2}, {1, 1, 0}, {4, 0, 1}, {-1, 0, 1}})
        manager->OnBlockCombine(floor, a, b);
    EXPECT_EQ(stage->FloorBlockList_1, joined) << "numbers outside the floor's blocks are ignored";
    manager->OnBlockCombine(1, 0, 1);
    EXPECT_EQ(stage->FloorBlockList_1, (BlockList{{0.0f, 100.0f}}));
    EXPECT_EQ(manager->GetBlockNum(1, 50.0f), 0);

    rt::DestroyImmediate(stage->gameObject());
    manager->OnBlockCombine(1, 0, 1);  // without a stage: nothing to join, nothing breaks
}

TEST_F(MapCombineCheckTest, OnlyTheHerosChunkAndItsNeighboursOfEachKindAreOn) {
    // Copies of the stage's lists that point at the same chunks, so reading them later shows what
    // the stage has switched.
    MapCombineCheck::ChunkList back, wall, obj, coll;
    Stage([&](MapCombineCheck& s) {
        back = s.Combine_Back_List = Chunks(s, "Combine_Back@", 12);
        wall = s.Combine_Wall_List = Chunks(s, "Combine_Wall@", 12);
        obj = s.Combine_Obj_List = Chunks(s, "Combine_Obj@", 12);
        coll = s.Bg_Coll_List = Chunks(s, "BG_Coll@", 3);  // a short list
    });
    // All lists have every chunk on when the stage starts, so this first frame must also switch
    // the far ones off.
    HeroChunk(0);  // x in [0, 8): chunk 2
    for (const auto* list : {&back, &wall, &obj}) EXPECT_EQ(Active(*list), (std::vector<int>{1, 2, 3}));
    // The short list ends at chunk 2; the right neighbour, 3, is simply left out.
    EXPECT_EQ(Active(coll), (std::vector<int>{1, 2}));

    HeroChunk(1);
    for (const auto* list : {&back, &wall, &obj}) EXPECT_EQ(Active(*list), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(back[1]->activeSelf()) << "two places left of the hero's chunk";
    EXPECT_EQ(Active(coll), (std::vector<int>{2}));

    // While the hero stays in his chunk nothing is touched, not even a chunk switched by hand.
    obj[9]->SetActive(true);
    HeroChunk(1);
    EXPECT_EQ(Active(obj), (std::vector<int>{2, 3, 4, 9}));

    // A new number sets the whole list again, so chunk 9, switched on by hand, goes off although
    // the hero was never near it.
    HeroChunk(2);
    EXPECT_EQ(Active(obj), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(Active(coll).empty()) << "a list shorter than the chunk number shows nothing";
    HeroChunk(-3);  // left of the stage's start: chunk -1, whose right neighbour is chunk 0
    EXPECT_EQ(Active(back), (std::vector<int>{0}));
    EXPECT_EQ(Active(coll), (std::vector<int>{0}));
    // -4 + 2 is chunk -2, whose right neighbour is -1: no index of the list is left to show.
    HeroChunk(-4);
    EXPECT_TRUE(Active(back).empty());
}

TEST_F(MapCombineCheckTest, WalkingTheHeroAcrossTheStageKeepsAtMostThreeChunksOfEachKind) {
    // Gives the hero ground for the whole walk, which ends at x 79.5.
    Box("BG_COLL", -2.0f, -0.5f, 110.0f, 0.5f);
    MapCombineCheck::ChunkList lists[4];
    Stage([&](MapCombineCheck& s) {
        lists[0] = s.Combine_Back_List = Chunks(s, "Combine_Back@", 12);
        lists[1] = s.Combine_Wall_List = Chunks(s, "Combine_Wall@", 12);
        lists[2] = s.Combine_Obj_List = Chunks(s, "Combine_Obj@", 12);
        lists[3] = s.Bg_Coll_List = Chunks(s, "BG_Coll@", 12);
    });
    UnitPlayer* hero = AddHero();
    Play({0.5f, 0.0f, 0.0f});
    std::set<int> centres;
    // Steps of 0.5 are exact in a float, so the walk lands precisely on the chunk borders 8, 16
    // and so on.
    for (float x = 0.5f; x < 80.0f; x += 0.5f) {
        // Here the hero himself is moved and the manager works out his number, unlike HeroChunk,
        // which sets it.
        hero->SetUnitPos({x, 0.0f, 0.0f});
        Frames(1);
        // Truncation picks the chunk: x 7.5 gives 0.9375, so 0 + 2 = 2, and x 8 gives 1 + 2 = 3.
        const int chunk = static_cast<int>(x * 0.125f) + 2;
        centres.insert(chunk);
        for (const auto& list : lists) {
            const std::vector<int> on = Active(list);
            // At most three, not exactly three: at the last centre, 11, the right neighbour would
            // be 12, past the end of a list of 12, and two are on.
            ASSERT_LE(on.size(), 3u) << "at x " << x;
            if (chunk < 12) {
                EXPECT_TRUE(std::count(on.begin(), on.end(), chunk)) << "at x " << x;
            }
            for (int n : on) EXPECT_LE(std::abs(n - chunk), 1) << "at x " << x;
        }
    }
    // From x 0.5 to 79.5 the centres run from 2 to 11, which is 10; fewer would mean the walk
    // skipped a chunk.
    EXPECT_EQ(centres.size(), 10u);
}

TEST_F(MapCombineCheckTest, StarsTakeTheNumbersPreparedForThem) {
    std::vector<Star*> stars;
    for (int i = 0; i < 3; ++i) stars.push_back(rt::GameObject::Create("Star")->AddComponent<Star>());
    Stage([&](MapCombineCheck& s) {
        // The empty slot still uses up its place in StarNumList: the third star takes entry 2,
        // which is 1, and not the 0 meant for the gap.
        s.StarList = {stars[0], nullptr, stars[2]};  // a slot left empty is passed over
        s.StarNumList = {2, 0, 1};
        // This star is in no list, and 7 is a number the stage does not hand out here, so a wrong
        // assignment would show.
        stars[1]->StarNum = 7;
    });
    EXPECT_EQ(stars[0]->StarNum, 2);
    EXPECT_EQ(stars[1]->StarNum, 7);
    EXPECT_EQ(stars[2]->StarNum, 1);
}

TEST_F(MapCombineCheckTest, TheCashBoxTutorialPlacesTheFirstBoxOnceThenBoxesAreDrawn) {
    // Stage 1 at level 0 with the tutorial not yet done is the case in which the first box is
    // placed instead of drawn.
    manager->SetCurrentStageNum(1);
    manager->SetStageLv(0);
    // The rest of the test means nothing if the flag is already set, so it stops here in that
    // case.
    ASSERT_FALSE(FileSaveLoad::GetTuto(TUTOLIST::CashBox));
    std::vector<Trigger_CashBox*> boxes;
    MapCombineCheck* stage = Stage([&](MapCombineCheck& s) {
        boxes = CashBoxes(s, 3);
        s.CashBoxList.assign(boxes.begin(), boxes.end());
    });
    EXPECT_EQ(Shown(boxes), 0);
    EXPECT_EQ(boxes[0]->transform()->parent(), nullptr) << "out of its chunk";
    EXPECT_EQ(boxes[0]->transform()->position(), glm::vec3(30.8f, 0.0f, 0.0f));
    // Set by the placing itself, which is why the next entries below draw a box although stage and
    // level are unchanged.
    EXPECT_TRUE(FileSaveLoad::GetTuto(TUTOLIST::CashBox));

    // Later entries of the same stage draw a box: each of them turns up, one at a time.
    std::set<int> drawn;
    // A fixed seed for each entry keeps the draws repeatable. With 40 fair draws among three
    // boxes, missing one of them would be a chance of less than one in a million.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        rt::Random::Seed(seed);
        // Switching off and on stands for entering the stage again: the choice is made each time
        // the component comes into play, and the box shown before has to give way.
        stage->gameObject()->SetActive(false);
        stage->gameObject()->SetActive(true);
        const int shown = Shown(boxes);
        ASSERT_GE(shown, 0) << "exactly one box, seed " << seed;
        drawn.insert(shown);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(boxes[1]->transform()->parent(), stage->transform()) << "only the tutorial's box is moved";
}

TEST_F(MapCombineCheckTest, NoCashBoxTutorialOutsideTheFirstStagesFirstLevel) {
    // Each pair breaks just one of the tutorial's conditions: the stage in the first, the level in
    // the second.
    for (auto [stageNum, lv] : {std::pair{2, 0}, {1, 1}}) {
        manager->SetCurrentStageNum(stageNum);
        manager->SetStageLv(lv);
        std::vector<Trigger_CashBox*> boxes;
        rt::Random::Seed(3);
        MapCombineCheck* stage = Stage([&](MapCombineCheck& s) {
            boxes = CashBoxes(s, 2);
            s.CashBoxList.assign(boxes.begin(), boxes.end());
        });
        // Which of the two boxes is drawn does not matter, only that exactly one is there.
        EXPECT_GE(Shown(boxes), 0) << "stage " << stageNum << " level " << lv;
        EXPECT_EQ(boxes[0]->transform()->parent(), stage->transform());
        EXPECT_FALSE(FileSaveLoad::GetTuto(TUTOLIST::CashBox));
        // Takes the stage away together with the boxes under it, so the second round starts
        // without leftovers.
        rt::DestroyImmediate(stage->gameObject());
    }
}

// A box that came into play before the stage component (say, earlier in the scene) has already
// taken itself away as not chosen; the box chosen afterwards still has to be there.
TEST_F(MapCombineCheckTest, TheChosenBoxIsThereWhicheverCameIntoPlayFirst) {
    // Any stage but the first will do: no tutorial interferes and each round is a plain draw.
    manager->SetCurrentStageNum(4);
    std::vector<Trigger_CashBox*> boxes;
    for (int i = 0; i < 3; ++i)
        boxes.push_back(rt::GameObject::Create("CashBox_" + std::to_string(i))->AddComponent<Trigger_CashBox>());
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        rt::Random::Seed(seed);
        // These boxes hang under no stage and outlive each one, so those taken away in the round
        // before must be switched on again.
        for (auto* box : boxes) box->gameObject()->SetActive(true);
        MapCombineCheck* stage = Stage([&](MapCombineCheck& s) { s.CashBoxList.assign(boxes.begin(), boxes.end()); });
        // Shown also asks for activeSelf, so marking a box as chosen is not enough: the stage has
        // to bring it back if it has already gone.
        EXPECT_GE(Shown(boxes), 0) << "seed " << seed;
        rt::DestroyImmediate(stage->gameObject());
    }
}

}  // namespace
