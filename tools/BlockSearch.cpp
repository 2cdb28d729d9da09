/*
 * Walks each floor to the right from x = 0 and stores its blocks in the MapCombineCheck it was
 * given. OnBlockCheck asks GetBlockNum for each block's end, and that repeats GetBlockEndPosX from
 * the last hit until a probe lands on the wall it started from. The probe count and the first
 * starved floor carry on from floor to floor, so OnBlockCheck resets both before it starts.
 */
#include "tools/BlockSearch.hpp"

#include "core/Info.hpp"
#include "platform/physics/Physics.hpp"

#include <algorithm>

namespace {
constexpr float kBehind = 0.05f;     // rays start this far left of the block's start
constexpr float kWallReach = 0.2f;   // a hit this close past the start is the wall
constexpr float kRayStep = 0.1f;     // height between the rays
constexpr float kNextStart = 0.1f;   // the next block starts this far past the wall
constexpr float kNothing = -100.0f;  // the point when no ray hits
constexpr float kMissBelow = -50.0f;
}  // namespace

void BlockSearch::OnBlockCheck() {
    for (int f = 0; f < MapCombineCheck::kFloorCount; ++f) check_.FloorBlocks(f)->clear();
    check_.RayLoopEnd = 0;
    starvedFloor_ = MapCombineCheck::kFloorCount;
    for (int f = 0; f < MapCombineCheck::kFloorCount; ++f) {
        MapCombineCheck::BlockList& blocks = *check_.FloorBlocks(f);
        float start = 0.0f;
        for (int i = 0; i < kMostBlocks; ++i) {
            float out = 0.0f;
            GetBlockNum(f, start, out);
            const bool last = out < kMissBelow;
            if (last) out = kOpenEnd;
            blocks.emplace_back(start, out + kWallReach);
            if (last) break;
            // A wall at 8 gives the block (0, 8.2), and the next search starts at 8.1.
            start = out + kNextStart;
        }
    }
}

bool BlockSearch::GetBlockNum(int floorNum, float startPosX, float& outPosX) {
    float start = startPosX;
    while (true) {
        if (++check_.RayLoopEnd > kProbeBudget) {
            starvedFloor_ = std::min(starvedFloor_, floorNum);
            outPosX = start + kNextStart;
            return true;
        }
        if (!GetBlockEndPosX(floorNum, start, outPosX)) return true;
        start = outPosX;
    }
}

bool BlockSearch::GetBlockEndPosX(int floorNum, float startPosX, float& outPosX) const {
    float point = kNothing;
    rt::RaycastHit hit;
    for (int i = 0; i < kRaysPerProbe; ++i) {
        const glm::vec3 origin(startPosX - kBehind, Info::FloorHeight * static_cast<float>(floorNum) + kRayStep * static_cast<float>(i), 0.0f);
        if (rt::Physics::Raycast(origin, {1.0f, 0.0f, 0.0f}, kRayLength, Info::CollType_Bg(), hit))
            point = std::max(point, hit.point.x);
    }
    outPosX = point;
    // From 0 the rays reach a wall at 8 and the search goes on from there. The next rays start at
    // 7.95 and hit it again, between 7.95 and 8.2, so the block ends at 8.
    if (point > startPosX - kBehind && point < startPosX + kWallReach) return false;
    return point >= kMissBelow;
}

bool BlockSearch::FloorFull(int floorNum) const {
    const MapCombineCheck::BlockList* blocks = check_.FloorBlocks(floorNum);
    return blocks && floorNum < starvedFloor_ && static_cast<int>(blocks->size()) == kMostBlocks && blocks->back().y != kOpenEnd + kWallReach;
}
