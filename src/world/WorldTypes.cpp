#include "world/WorldTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "world/CameraCtl.hpp"
#include "world/CameraSize.hpp"
#include "world/ItemAttach.hpp"
#include "world/MapCombine.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/NpcPoint.hpp"
#include "world/PlayerStartPoint.hpp"
#include "world/PoolManager.hpp"
#include "world/PushObj.hpp"
#include "world/Snap.hpp"
#include "world/Star.hpp"
#include "world/TouchCamera.hpp"
#include "world/TransformChildSort.hpp"
#include "world/Trigger_CashBox.hpp"
#include "world/ZS_Camera.hpp"
#include "world/ZombiePoint.hpp"
#include "world/ct_Show.hpp"
#include "world/ct_ShowSpeechBubble.hpp"

void RegisterWorldTypes(rt::TypeRegistry& registry) {
    registry.Component<CameraCtl>("CameraCtl");
    registry.Component<CameraSize>("CameraSize");
    registry.Component<PlayerStartPoint>("PlayerStartPoint");
    registry.Component<ZS_Camera>("ZS_Camera");
    registry.Component<TouchCamera>("TouchCamera");

    registry.Component<PushObj>("PushObj");
    registry.Component<MapCombineCheck>("MapCombineCheck");
    registry.Component<MapCombine>("MapCombine");
    registry.Component<TransformChildSort>("TransformChildSort");
    registry.Component<Snap>("Snap");
    registry.Component<Star>("Star");
    registry.Component<Trigger_CashBox>("Trigger_CashBox");
    registry.Component<ZombiePoint>("ZombiePoint");
    registry.Component<NpcPoint>("NpcPoint");
    registry.Component<PoolManager>("PoolManager");
    registry.Component<ItemAttach>("ItemAttach");

    registry.Component<ct_Show>("ct_Show");
    registry.Component<ct_ShowSpeechBubble>("ct_ShowSpeechBubble");
}
