/*
 * Fills a type registry in one pass: first the enumerations, with their member names and values,
 * then the components, partly directly and partly through the registration function of each layer.
 * Enumerations come from ForEachGameEnum, so a new one is added there and not here.
 */
#include "app/GameTypes.hpp"

#include "core/CoreTypes.hpp"
#include "core/Manager.hpp"
#include "app/GameEnums.hpp"
#include "meta/MetaTypes.hpp"
#include "platform/animation/AnimationTypes.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/ui/UiTypes.hpp"
#include "presentation/PresentationTypes.hpp"
#include "rewards/RewardsTypes.hpp"
#include "units/UnitTypes.hpp"
#include "world/WorldTypes.hpp"

#include <string>
#include <utility>

namespace {

template <GameEnum E, std::size_t... I>
void RegisterEnum(rt::TypeRegistry& registry, std::string_view name, std::index_sequence<I...>) {
    // A compile-time table, expanded below into one name and value pair per index: three members
    // make I 0, 1, 2 and so three pairs.
    constexpr auto members = EnumMembers<E>();
    registry.Enum<E>(std::string(name), {std::pair<std::string_view, E>{members[I].name, static_cast<E>(members[I].value)}...});
}

}  // namespace

void RegisterGameTypes(rt::TypeRegistry& registry) {
    ForEachGameEnum([&registry]<class E>(std::string_view name) {
        // The size is a template argument, so EnumMembers must be usable in constant expressions
        // for every enumeration visited.
        RegisterEnum<E>(registry, name, std::make_index_sequence<EnumMembers<E>().size()>{});
    });
    registry.Component<rt::BoxCollider>("BoxCollider");
    rt::RegisterAnimationTypes(registry);
    rt::RenderTypes::Register(registry);
    rt::ui::RegisterUiTypes(registry);
    // The manager's designer-set fields name types of every layer (app/ManagerFields.cpp).
    registry.Component<Manager>("Manager");
    RegisterCoreTypes(registry);
    RegisterUnitTypes(registry);
    RegisterWorldTypes(registry);
    RegisterMetaTypes(registry);
    RegisterRewardsTypes(registry);
    RegisterPresentationTypes(registry);
}
