#pragma once
// The stage's floors and chunks: which block of a floor a position lies in, doors joining blocks,
// only the stretch around the hero in play, the three stars numbered and one cash box chosen.
// The lists are worked out when the stage is prepared and saved with it; play only reads them.
#include "core/StageBlocks.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>

#include <array>
#include <vector>

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace rt

class Star;
class Trigger_CashBox;

class MapCombineCheck : public StageBlocks {
public:
    static void Describe(rt::TypeDescription<MapCombineCheck>& t);

    static constexpr int kFloorCount = 4;
    static constexpr int kStarCount = 3;

    using ChunkList = std::vector<rt::Ref<rt::GameObject>>;
    // One block of a floor: x = start, y = end (start <= x < end), left to right.
    using BlockList = std::vector<glm::vec2>;

    ChunkList Combine_Back_List;  // entry i is chunk i
    ChunkList Combine_Wall_List;
    ChunkList Combine_Obj_List;
    ChunkList Bg_Coll_List;
    std::vector<rt::Ref<Star>> StarList = std::vector<rt::Ref<Star>>(kStarCount);
    std::vector<int> StarNumList{0, 1, 2};
    std::vector<rt::Ref<Trigger_CashBox>> CashBoxList;
    int ShowNum = -10;  // chunk shown as the centre; -10 forces the first update
    int ZombieCount = 0;
    std::vector<int> ZombieCountList = std::vector<int>(10, 0);
    BlockList FloorBlockList_0;
    BlockList FloorBlockList_1;
    BlockList FloorBlockList_2;
    BlockList FloorBlockList_3;
    int RayLoopEnd = 0;  // probes spent by the block search

    // The block list of a floor 0-3, else null.
    BlockList* FloorBlocks(int floorNum);
    const BlockList* FloorBlocks(int floorNum) const;

    // First block of the floor holding x (an overlap answers the left block); 0 when none does.
    int GetBlockNum(int floorNum, float posX) const override;
    // The door between a block and the next one opened: they become one block.
    void OnBlockCombine(int floorNum, int blockNum0, int blockNum1) override;
    // Registers this stage's bookkeeping with the manager.
    void OnCheck();

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Keeps only chunk n and its two neighbours of each kind on; nothing while n stays the same.
    void OnShowMap(int n);
    static void ShowMap_Block(const ChunkList& list, int n);
    void StarNum_Init();
    void CashBox_Init();
    // The cash-box tutorial is due (stage 1, first level, not yet seen); marks it seen.
    static bool Tuto_CashBox();
    static int BlockNum(const BlockList& list, float posX);
    // The joined block spans both; the blocks right of it move down one place.
    static void BlockCombine(BlockList& list, int blockNum0, int blockNum1);
};
