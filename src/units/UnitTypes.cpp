#include "units/UnitTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "units/ChrList.hpp"
#include "units/DamageCollBox.hpp"
#include "units/DeathCollBox.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"

void RegisterUnitTypes(rt::TypeRegistry& registry) {
    registry.Component<UnitPlayer>("UnitPlayer");
    registry.Component<UnitZombie>("UnitZombie");
    registry.Component<UnitNpc>("UnitNpc");
    registry.Component<UnitAnimation>("UnitAnimation");
    registry.Component<ChrList>("ChrList");
    registry.Component<DamageCollBox>("DamageCollBox");
    registry.Component<DeathCollBox>("DeathCollBox");
}
