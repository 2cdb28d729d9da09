#include "units/UnitTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "units/ChrList.hpp"
#include "units/DamageCollBox.hpp"
#include "units/DeathCollBox.hpp"
#include "units/Item_Boom.hpp"
#include "units/Item_Mine.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "units/ct_AniPlay.hpp"

void RegisterUnitTypes(rt::TypeRegistry& registry) {
    registry.Component<UnitPlayer>("UnitPlayer");
    registry.Component<UnitZombie>("UnitZombie");
    registry.Component<UnitNpc>("UnitNpc");
    registry.Component<UnitAnimation>("UnitAnimation");
    registry.Component<ChrList>("ChrList");
    registry.Component<DamageCollBox>("DamageCollBox");
    registry.Component<DeathCollBox>("DeathCollBox");
    registry.Component<Item_Boom>("Item_Boom");
    registry.Component<Item_Mine>("Item_Mine");
    registry.Component<ct_AniPlay>("ct_AniPlay");
}
