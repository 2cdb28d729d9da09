#include "core/CoreTypes.hpp"

#include "core/ChrList.hpp"
#include "core/DontDestroyGameObject.hpp"
#include "core/IngameEventList.hpp"
#include "core/Loading.hpp"
#include "core/Manager.hpp"
#include "core/StageEnd.hpp"
#include "platform/content/TypeRegistry.hpp"

void RegisterCoreTypes(rt::TypeRegistry& registry) {
    registry.Component<Manager>("Manager");
    registry.Component<Loading>("Loading");
    registry.Component<DontDestroyGameObject>("DontDestroyGameObject");
    registry.Component<ChrList>("ChrList");
    registry.Component<StageEnd>("StageEnd");
    registry.Asset<IngameEventList>("IngameEventList");
}
