/*
 * Keeps the stage's running state by chunk and by block. Enabling it registers it with the
 * manager, numbers the stars and picks the cash box; after that each update shows the chunks
 * around the hero's block. Position queries search the block list of one floor, and opening a door
 * edits that same list in place, so block numbers handed out earlier can be out of date
 * afterwards.
 */
#include "world/MapCombineCheck.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "world/Star.hpp"
#include "world/Trigger_CashBox.hpp"

#include <cstddef>
#include <utility>

namespace {

// Where the cash-box tutorial shows its box: in sight of the first stage's start.
constexpr glm::vec3 kTutoCashBoxPos{30.8f, 0.0f, 0.0f};

}  // namespace

void MapCombineCheck::OnEnable() {
    OnCheck();
    StarNum_Init();
    CashBox_Init();
}

void MapCombineCheck::OnCheck() { Manager::Instance()->sc_MapCombineCheck = this; }

// The centre chunk is the hero's block number plus 2: in block 0 the centre is chunk 2, so chunks
// 1, 2 and 3 are on.
void MapCombineCheck::Update() { OnShowMap(Manager::Instance()->PlayerBlockNum + 2); }

void MapCombineCheck::OnShowMap(int n) {
    // Without this check every chunk would be switched again on each update; work is done only
    // when the centre moves.
    if (n == ShowNum) return;
    ShowNum = n;
    for (const ChunkList* list : {&Combine_Back_List, &Combine_Wall_List, &Combine_Obj_List, &Bg_Coll_List})
        ShowMap_Block(*list, n);
}

void MapCombineCheck::ShowMap_Block(const ChunkList& list, int n) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index is made signed before subtracting, since an unsigned difference would wrap for
        // chunks left of the centre. A centre far outside the list simply turns all its chunks
        // off.
        const int offset = static_cast<int>(i) - n;
        if (rt::GameObject* chunk = list[i].get()) chunk->SetActive(offset >= -1 && offset <= 1);
    }
}

// Star i gets number i of the list; the shorter list ends the pairing, and empty star entries are
// passed over.
void MapCombineCheck::StarNum_Init() {
    for (std::size_t i = 0; i < StarList.size() && i < StarNumList.size(); ++i)
        if (Star* star = StarList[i].get()) star->SetStarNum(StarNumList[i]);
}

// Exactly one box is there this run. The boxes are switched as well as flagged, since a box
// that came into play before this stage component would otherwise keep the state it took then.
void MapCombineCheck::CashBox_Init() {
    // Leaving before the tutorial check matters: a stage without boxes must not mark the tutorial
    // as seen.
    if (CashBoxList.empty()) return;
    // Asked once and kept, because asking also marks the tutorial seen and a second call would
    // answer false.
    const bool tuto = Tuto_CashBox();
    const int chosen = tuto ? 0 : rt::Random::Range(0, static_cast<int>(CashBoxList.size()));
    for (std::size_t i = 0; i < CashBoxList.size(); ++i) {
        Trigger_CashBox* box = CashBoxList[i].get();
        if (!box) continue;
        box->Show = static_cast<int>(i) == chosen;
        box->gameObject()->SetActive(box->Show);
    }
    if (!tuto) return;
    if (Trigger_CashBox* first = CashBoxList.front().get()) {
        // Out of its chunk, so hiding the chunk never takes it away.
        first->transform()->SetParent(nullptr);
        first->transform()->SetPosition(kTutoCashBoxPos);
    }
}

bool MapCombineCheck::Tuto_CashBox() {
    Manager& manager = *Manager::Instance();
    if (manager.GetCurrentStageNum() != 1 || manager.GetStageLv() != 0) return false;
    if (FileSaveLoad::GetTuto(EnumList::TUTOLIST::CashBox)) return false;
    FileSaveLoad::SetTuto(EnumList::TUTOLIST::CashBox, true);
    return true;
}

int MapCombineCheck::GetBlockNum(int floorNum, float posX) const {
    const BlockList* list = FloorBlocks(floorNum);
    return list ? BlockNum(*list, posX) : 0;
}

// Ends are exclusive, so neighbours never both claim their border: with blocks 0-10 and 10-20, x =
// 10 answers block 1. An answer of 0 can mean the first block or no match.
int MapCombineCheck::BlockNum(const BlockList& list, float posX) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].x <= posX && posX < list[i].y) return static_cast<int>(i);
    return 0;
}

void MapCombineCheck::OnBlockCombine(int floorNum, int blockNum0, int blockNum1) {
    if (BlockList* list = FloorBlocks(floorNum)) BlockCombine(*list, blockNum0, blockNum1);
}

// Positions on both sides of the opened door then answer blockNum0, and each block right of it
// keeps its neighbours: nothing answers 0 or a block it does not touch.
void MapCombineCheck::BlockCombine(BlockList& list, int blockNum0, int blockNum1) {
    // Only a block and its direct right neighbour can join, and both must exist; other pairs leave
    // the list as it is. Numbers shift after a join, so repeating the same pair would swallow the
    // next block too.
    if (blockNum0 < 0 || blockNum1 != blockNum0 + 1 || blockNum1 >= static_cast<int>(list.size())) return;
    // The end is copied before the erase removes it. Joining 0 and 1 of 0-10, 10-20, 20-30 leaves
    // 0-20 and 20-30, so x = 25 now answers 1 instead of 2.
    list[blockNum0].y = list[blockNum1].y;
    list.erase(list.begin() + blockNum1);
}

MapCombineCheck::BlockList* MapCombineCheck::FloorBlocks(int floorNum) {
    // as_const picks the const overload; without it this function would call itself forever.
    // Casting the const away is valid because this object is not const here.
    return const_cast<BlockList*>(std::as_const(*this).FloorBlocks(floorNum));
}

const MapCombineCheck::BlockList* MapCombineCheck::FloorBlocks(int floorNum) const {
    switch (floorNum) {
        case 0: return &FloorBlockList_0;
        case 1: return &FloorBlockList_1;
        case 2: return &FloorBlockList_2;
        case 3: return &FloorBlockList_3;
        default: return nullptr;
    }
}

void MapCombineCheck::Describe(rt::TypeDescription<MapCombineCheck>& t) {
    t.Field("Combine_Back_List", &MapCombineCheck::Combine_Back_List)
        .Field("Combine_Wall_List", &MapCombineCheck::Combine_Wall_List)
        .Field("Combine_Obj_List", &MapCombineCheck::Combine_Obj_List)
        .Field("Bg_Coll_List", &MapCombineCheck::Bg_Coll_List)
        .Field("StarList", &MapCombineCheck::StarList)
        .Field("StarNumList", &MapCombineCheck::StarNumList)
        .Field("CashBoxList", &MapCombineCheck::CashBoxList)
        .Field("ZombieCount", &MapCombineCheck::ZombieCount)
        .Field("ZombieCountList", &MapCombineCheck::ZombieCountList)
        .Field("FloorBlockList_0", &MapCombineCheck::FloorBlockList_0)
        .Field("FloorBlockList_1", &MapCombineCheck::FloorBlockList_1)
        .Field("FloorBlockList_2", &MapCombineCheck::FloorBlockList_2)
        .Field("FloorBlockList_3", &MapCombineCheck::FloorBlockList_3);
}
