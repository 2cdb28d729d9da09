// The manager's designer-set fields name cameras, heroes and screens of every layer, so they are
// described to the content library here, where all of those types are known.
#include "core/Entity_Language.hpp"
#include "core/FloatingIcons.hpp"
#include "core/InGameInfo.hpp"
#include "core/InGamePause.hpp"
#include "core/Manager.hpp"
#include "core/ResultScreen.hpp"
#include "core/StageHud.hpp"
#include "platform/content/TypeDescription.hpp"
#include "units/ChrList.hpp"
#include "world/ItemAttach.hpp"
#include "world/PoolManager.hpp"
#include "world/ZS_Camera.hpp"

void Manager::Describe(rt::TypeDescription<Manager>& t) {
    t.Field("go_Camera", &Manager::go_Camera)
        .Field("go_EffectCamera", &Manager::go_EffectCamera)
        .Field("go_UiRoot_Play", &Manager::go_UiRoot_Play)
        .Field("go_Ui", &Manager::go_Ui)
        .Field("sc_ChrList", &Manager::sc_ChrList)
        .Field("sc_ItemAttach", &Manager::sc_ItemAttach)
        .Field("sc_InGameInfo", &Manager::sc_InGameInfo)
        .Field("Text_Language", &Manager::Text_Language)
        .Field("sc_Camera", &Manager::sc_Camera)
        .Field("sc_PoolManager", &Manager::sc_PoolManager)
        .Field("sc_InGamePause", &Manager::sc_InGamePause)
        .Field("sc_StageComplete", &Manager::sc_StageComplete)
        .Field("sc_YouDie", &Manager::sc_YouDie)
        .Field("sc_Ui_InGameInfo", &Manager::sc_Ui_InGameInfo)
        .Field("sc_IconList", &Manager::sc_IconList)
        .Field("LightSizeX", &Manager::LightSizeX)
        .Field("LightSizeY", &Manager::LightSizeY);
}
