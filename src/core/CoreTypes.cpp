#include "core/CoreTypes.hpp"

#include "core/CheckTimer.hpp"
#include "core/ChrInfo.hpp"
#include "core/ChrList.hpp"
#include "core/DontDestroyGameObject.hpp"
#include "core/Info_ShowInfo.hpp"
#include "core/InGameInfo.hpp"
#include "core/IngameEventList.hpp"
#include "core/ItemInfo.hpp"
#include "core/Loading.hpp"
#include "core/Manager.hpp"
#include "core/StageEnd.hpp"
#include "core/StageLevel.hpp"
#include "core/UnitInfo.hpp"
#include "core/info_StageColor.hpp"
#include "platform/content/TypeRegistry.hpp"

void RegisterCoreTypes(rt::TypeRegistry& registry) {
    registry.Component<Manager>("Manager");
    registry.Component<Loading>("Loading");
    registry.Component<InGameInfo>("InGameInfo");
    registry.Component<DontDestroyGameObject>("DontDestroyGameObject");
    registry.Component<ChrList>("ChrList");
    registry.Component<StageEnd>("StageEnd");
    registry.Asset<IngameEventList>("IngameEventList");
    registry.Asset<UnitInfo>("UnitInfo");
    registry.Asset<StageLevel>("StageLevel");
    registry.Asset<CheckTimer>("CheckTimer");
    registry.Asset<Info_ShowInfo>("Info_ShowInfo");
    registry.Asset<ItemInfo>("ItemInfo");
    registry.Asset<ChrInfo>("ChrInfo");
    registry.Asset<info_StageColor>("info_StageColor");
}
