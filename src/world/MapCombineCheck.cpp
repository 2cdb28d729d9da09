#include "world/MapCombineCheck.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "world/Star.hpp"
#include "world/Trigger_CashBox.hpp"

#include <utility>

MapCombineCheck::BlockList* MapCombineCheck::FloorBlocks(int floorNum) {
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
