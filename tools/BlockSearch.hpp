#pragma once
// Finds the blocks of floors 0-3 by casting rays along each floor in the current engine: a block
// ends at the first wall none of ten rays, stacked 0.1 apart from the floor up, gets past. All
// floors share one budget of 100 probes; a floor keeps at most ten blocks.
#include "world/MapCombineCheck.hpp"

class BlockSearch {
public:
    static constexpr int kRaysPerProbe = 10;
    static constexpr float kRayLength = 100.0f;
    static constexpr int kProbeBudget = 100;
    static constexpr int kMostBlocks = 10;
    static constexpr float kOpenEnd = 100.0f;  // where a floor open to the right ends

    explicit BlockSearch(MapCombineCheck& check) : check_(check) {}

    void OnBlockCheck();
    // The probing search from startPosX: outPosX is where the block's wall stands. Always true.
    bool GetBlockNum(int floorNum, float startPosX, float& outPosX);
    // One probe: false when the wall is found (or nothing is hit), true when rays pass farther
    // and the search goes on from outPosX.
    bool GetBlockEndPosX(int floorNum, float startPosX, float& outPosX) const;

    // Whether a probe was refused for want of budget.
    bool budgetSpent() const { return starvedFloor_ < MapCombineCheck::kFloorCount; }
    // Whether the floor, searched in full, has its last kept block ending at a wall: ten walls or
    // more, the rest unseen.
    bool FloorFull(int floorNum) const;

private:
    MapCombineCheck& check_;
    int starvedFloor_ = MapCombineCheck::kFloorCount;  // the first one a probe was refused on
};
