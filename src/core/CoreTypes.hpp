#pragma once
// The component and data-asset types of the game core, for content files.
namespace rt {
class TypeRegistry;
}

void RegisterCoreTypes(rt::TypeRegistry& registry);
