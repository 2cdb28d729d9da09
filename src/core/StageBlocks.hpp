#pragma once
// The loaded stage's floor and block bookkeeping as the rest of the game asks for it. The stage
// component (world/MapCombineCheck) registers itself with the manager as this.
#include "platform/scene/Behaviour.hpp"

class StageBlocks : public rt::Behaviour {
public:
    // Block number of x on a floor; 0 when nothing matches.
    virtual int GetBlockNum(int floorNum, float posX) const = 0;
    // Joins a block of a floor with the next one, as the door between them opens.
    virtual void OnBlockCombine(int floorNum, int blockNum0, int blockNum1) = 0;
};
