/*
 * Walks a fixed list of enumeration types at compile time and hands each one to a visitor as a
 * template argument, with its name as a run-time string. The visitor needs a call operator
 * template that takes the type explicitly and accepts the string. Calls run one after another in
 * the order listed, on the same visitor object, so a visitor can gather state from one call to the
 * next. Two short-lived macros build type and name from the same tokens, which keeps them from
 * drifting apart.
 */
#pragma once
// Every enumeration of the game in one list, under the dotted name content and logs use, so
// registration with the content loader and checks over all of them need no second list.
#include "core/EnumList.hpp"
#include "core/InGamePauseEnums.hpp"
#include "core/InfoEnums.hpp"
#include "core/ManagerEnums.hpp"
#include "core/csKeyEnums.hpp"
#include "core/Menu_MeshStageNumEnums.hpp"
#include "core/Menu_TweenPosEnums.hpp"
#include "core/MoveMoneyEnums.hpp"
#include "core/up_DamagePlotterEnums.hpp"
#include "core/up_DummyEnums.hpp"
#include "core/IngameLightPosEnums.hpp"
#include "core/Kx_FastBloomEnums.hpp"
#include "core/SoundEnums.hpp"
#include "core/TransformArrayEnums.hpp"
#include "core/UsePlatform.hpp"
#include "core/ui_Text_LocalizationEnums.hpp"
#include "core/TimeCtrlKey.hpp"
#include "core/ItemAttachEnums.hpp"
#include "core/ShowPlayEnums.hpp"
#include "core/Trigger_DamageEnums.hpp"
#include "core/Trigger_NpcEventEnums.hpp"
#include "core/ct_AniPlayEnums.hpp"

#include <string_view>

// Calls `visit.template operator()<E>(name)` once per enumeration.
template <class Visitor>
void ForEachGameEnum(Visitor&& visit) {
// Both arguments are used twice, as code and as text: EnumList with MENU gives the type
// EnumList::MENU and the name "EnumList.MENU". Renaming an enumeration therefore renames it for
// content as well. The word template is required because visit has a dependent type; without it
// the < would parse as less-than.
#define KESTRUNE_VISIT(Holder, E) visit.template operator()<Holder::E>(#Holder "." #E)
// For holders whose C++ name ends in Enums: csKey with VIDETIMELIST visits
// csKeyEnums::VIDETIMELIST but names it "csKey.VIDETIMELIST". The suffix stays out of the name, so
// pass the owner without it.
#define KESTRUNE_VISIT_OF(Owner, E) visit.template operator()<Owner##Enums::E>(#Owner "." #E)
    KESTRUNE_VISIT(EnumList, MENU);
    KESTRUNE_VISIT(EnumList, MAPSELECTSTATE);
    KESTRUNE_VISIT(EnumList, TUTOLIST);
    KESTRUNE_VISIT(EnumList, EVENTLIST);
    KESTRUNE_VISIT(EnumList, EVENTTRIGGER);
    KESTRUNE_VISIT(EnumList, EVENTSTATE);
    KESTRUNE_VISIT(EnumList, EVENTTYPE);
    KESTRUNE_VISIT(EnumList, EVENTUNIT);
    KESTRUNE_VISIT(EnumList, EVENTORDER);
    KESTRUNE_VISIT(EnumList, ACHIEVEMENTS);
    KESTRUNE_VISIT(EnumList, BASEINFOTYPE);
    KESTRUNE_VISIT(EnumList, EQUIPWEAPON);
    KESTRUNE_VISIT(EnumList, HAMMERTYPE);
    KESTRUNE_VISIT(EnumList, ARMORTYPE);
    KESTRUNE_VISIT(EnumList, ITEMTYPE);
    KESTRUNE_VISIT(EnumList, UPGREADTYPE);
    KESTRUNE_VISIT(EnumList, ITEMLIST);
    KESTRUNE_VISIT(EnumList, TRIGGERITEMKEY);
    KESTRUNE_VISIT(EnumList, UNITTYPE);
    KESTRUNE_VISIT(EnumList, NPCTYPE);
    KESTRUNE_VISIT(EnumList, UNITACTION);
    KESTRUNE_VISIT(EnumList, UNITYSTATESUB);
    KESTRUNE_VISIT(EnumList, ANIMATIONLIST);
    KESTRUNE_VISIT(EnumList, GUNATTACKTYPE);
    KESTRUNE_VISIT(EnumList, ZOMBIEATTACK);
    KESTRUNE_VISIT(EnumList, ZOMBIETYPE);
    KESTRUNE_VISIT(EnumList, UNITRAY);
    KESTRUNE_VISIT(EnumList, CLIMBCHECK);
    KESTRUNE_VISIT(EnumList, ZOMBIERAY);
    KESTRUNE_VISIT(EnumList, FLOORSTATE);
    KESTRUNE_VISIT(EnumList, DIR);
    KESTRUNE_VISIT(EnumList, COLLTYPE);
    KESTRUNE_VISIT(EnumList, COLLCHECKTPYE);
    KESTRUNE_VISIT(EnumList, COMBINETYPE);
    KESTRUNE_VISIT(EnumList, LIFEOBJTYPE);
    KESTRUNE_VISIT(EnumList, AXIS);
    KESTRUNE_VISIT(EnumList, AXISTYPE);
    KESTRUNE_VISIT(EnumList, CAMERACTL);
    KESTRUNE_VISIT(EnumList, CAMERASHAKE);
    KESTRUNE_VISIT(EnumList, FOLLOWTYPE);
    KESTRUNE_VISIT(EnumList, BTNLIST);
    KESTRUNE_VISIT(EnumList, SPEECHBUBBLETYPE);
    KESTRUNE_VISIT(EnumList, TALK);
    KESTRUNE_VISIT_OF(csKey, VIDETIMELIST);
    KESTRUNE_VISIT_OF(Info, COUNTRY);
    KESTRUNE_VISIT_OF(InGamePause, TYPE);
    KESTRUNE_VISIT_OF(Manager, POSLIST);
    KESTRUNE_VISIT_OF(ct_AniPlay, ANITYPE);
    // The same enumeration name as the line above under another owner; the part before the dot is
    // what keeps the two names distinct, as it does for the many called TYPE.
    KESTRUNE_VISIT_OF(ShowPlay, ANITYPE);
    KESTRUNE_VISIT_OF(ItemAttach, TYPE);
    KESTRUNE_VISIT_OF(Trigger_Damage, TYPE);
    KESTRUNE_VISIT_OF(Trigger_NpcEvent, TYPE);
    KESTRUNE_VISIT_OF(Menu_MeshStageNum, TYPE);
    KESTRUNE_VISIT_OF(Menu_MeshStageNum, STATE);
    KESTRUNE_VISIT_OF(Menu_TweenPos, TWEENDIR);
    KESTRUNE_VISIT_OF(MoveMoney, TYPE);
    KESTRUNE_VISIT_OF(up_DamagePlotter, IMGTYPE);
    KESTRUNE_VISIT_OF(up_Dummy, POSELIST);
    KESTRUNE_VISIT_OF(IngameLightPos, TYPE);
    KESTRUNE_VISIT_OF(TransformArray, TYPE);
    KESTRUNE_VISIT_OF(ui_Text_Localization, TYPE);
    KESTRUNE_VISIT_OF(Kx_FastBloom, Resolution);
    KESTRUNE_VISIT_OF(Sound, SOUNDMENU);
    KESTRUNE_VISIT_OF(Sound, BGMLIST);
    KESTRUNE_VISIT_OF(Sound, TYPE);
#undef KESTRUNE_VISIT
#undef KESTRUNE_VISIT_OF
    // These three have no holder, so their names carry no dot. They are written out by hand
    // because both macros always join two parts, and here type and string must be kept equal by
    // the editor.
    visit.template operator()<SHOWPLAY_STATE>("SHOWPLAY_STATE");
    visit.template operator()<UsePlatform>("UsePlatform");
    visit.template operator()<TimeCtrlKey>("TimeCtrlKey");
}
