/*
 * Enters the component classes of the stage world in the type registry, each under a string equal
 * to its class name, and binds the button handlers of Tuto by class and method name. It is one
 * flat run of calls that keeps no state of its own. A new component needs its include and its line
 * here.
 */
#include "world/WorldTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"
#include "world/CameraCtl.hpp"
#include "world/CameraSize.hpp"
#include "world/ItemAttach.hpp"
#include "world/LifeObj.hpp"
#include "world/MapCombine.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/Money.hpp"
#include "world/NpcPoint.hpp"
#include "world/PlayerStartPoint.hpp"
#include "world/PoolManager.hpp"
#include "world/PushObj.hpp"
#include "world/RunEvent.hpp"
#include "world/ShowFx.hpp"
#include "world/Snap.hpp"
#include "world/Star.hpp"
#include "world/TouchCamera.hpp"
#include "world/TransformChildSort.hpp"
#include "world/Trigger_CashBox.hpp"
#include "world/Trigger_Damage.hpp"
#include "world/Trigger_EventKey.hpp"
#include "world/Trigger_Fx.hpp"
#include "world/Trigger_IngameEventKey.hpp"
#include "world/Trigger_SpeechBubble.hpp"
#include "world/Trigger_SpeechBubble_ED.hpp"
#include "world/Trigger_Wall.hpp"
#include "world/Trigger_Tuto.hpp"
#include "world/Tuto.hpp"
#include "world/ZS_Camera.hpp"
#include "world/ZombiePoint.hpp"
#include "world/ct_Show.hpp"
#include "world/ct_ShowSpeechBubble.hpp"

// ZS_Event is not in the list: its constructor is protected, so it serves only as a base for other
// events. st_ShowSpeechBubbleInfo is not either, being a plain entry held by value in the Info
// list of ct_ShowSpeechBubble.
void RegisterWorldTypes(rt::TypeRegistry& registry) {
    registry.Component<CameraCtl>("CameraCtl");
    registry.Component<CameraSize>("CameraSize");
    registry.Component<PlayerStartPoint>("PlayerStartPoint");
    registry.Component<ZS_Camera>("ZS_Camera");
    registry.Component<TouchCamera>("TouchCamera");

    registry.Component<PushObj>("PushObj");
    registry.Component<LifeObj>("LifeObj");
    registry.Component<Money>("Money");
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

    registry.Component<Trigger_Damage>("Trigger_Damage");
    registry.Component<Trigger_EventKey>("Trigger_EventKey");
    registry.Component<Trigger_Fx>("Trigger_Fx");
    registry.Component<Trigger_IngameEventKey>("Trigger_IngameEventKey");
    registry.Component<Trigger_SpeechBubble>("Trigger_SpeechBubble");
    registry.Component<Trigger_SpeechBubble_ED>("Trigger_SpeechBubble_ED");
    registry.Component<Trigger_Wall>("Trigger_Wall");
    registry.Component<Trigger_Tuto>("Trigger_Tuto");
    registry.Component<Tuto>("Tuto");
    registry.Component<ShowFx>("ShowFx");
    registry.Component<RunEvent>("RunEvent");
    using rt::ui::UiMethods;
    // The strings do not follow the code: renaming a method in C++ leaves its string here as it
    // was, so the two have to be changed together. The handlers must also stay public, because
    // their addresses are taken from outside the class.
    UiMethods::Add<Tuto>("Tuto", "btn_CloseTuto_0", &Tuto::btn_CloseTuto_0);
    UiMethods::Add<Tuto>("Tuto", "btn_CloseTuto_1", &Tuto::btn_CloseTuto_1);
    UiMethods::Add<Tuto>("Tuto", "btn_CloseTuto_2", &Tuto::btn_CloseTuto_2);
    // Not just a button's handler: ShowPrologue calls it too, to bring up the first page.
    UiMethods::Add<Tuto>("Tuto", "btn_NextPrologue", &Tuto::btn_NextPrologue);
    registry.Component<ct_Show>("ct_Show");
    registry.Component<ct_ShowSpeechBubble>("ct_ShowSpeechBubble");
}
