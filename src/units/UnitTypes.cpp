/*
 * Ties the unit component classes to the names that content files use for them, by one pass over
 * the registry it is given, which keeps the result while this code holds no state of its own.
 */
#include "units/UnitTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "units/ChrList.hpp"
#include "units/DamageCollBox.hpp"
#include "units/DeathCollBox.hpp"
#include "units/DummyPlayer.hpp"
#include "units/DummyZombie.hpp"
#include "units/Item_Boom.hpp"
#include "units/Item_Mine.hpp"
#include "units/Trigger_NpcEvent.hpp"
#include "units/Trigger_NpcEventKey.hpp"
#include "units/ShowPlay.hpp"
#include "units/ZS_EventBoom.hpp"
#include "units/ZS_EventSpawn.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitNpcInfo.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "units/up_Dummy.hpp"
#include "units/ct_AniPlay.hpp"

// A new component needs its header above and a line here. The string is separate from the class
// name, though both are spelled alike today: renaming a class in code does not touch content as
// long as its string stays, while changing a string cuts off the content that still uses the old
// one.
void RegisterUnitTypes(rt::TypeRegistry& registry) {
    registry.Component<UnitPlayer>("UnitPlayer");
    registry.Component<UnitZombie>("UnitZombie");
    registry.Component<UnitNpc>("UnitNpc");
    registry.Component<UnitNpcInfo>("UnitNpcInfo");
    registry.Component<UnitAnimation>("UnitAnimation");
    registry.Component<ChrList>("ChrList");
    registry.Component<DamageCollBox>("DamageCollBox");
    registry.Component<DeathCollBox>("DeathCollBox");
    registry.Component<Item_Boom>("Item_Boom");
    registry.Component<Item_Mine>("Item_Mine");
    registry.Component<Trigger_NpcEvent>("Trigger_NpcEvent");
    registry.Component<Trigger_NpcEventKey>("Trigger_NpcEventKey");
    registry.Component<ShowPlay>("ShowPlay");
    registry.Component<ZS_EventSpawn>("ZS_EventSpawn");
    registry.Component<ZS_EventBoom>("ZS_EventBoom");
    // The upgrade screen's equipment preview and its actors.
    registry.Component<up_Dummy>("up_Dummy");
    registry.Component<DummyPlayer>("DummyPlayer");
    registry.Component<DummyZombie>("DummyZombie");
    registry.Component<ct_AniPlay>("ct_AniPlay");
}
