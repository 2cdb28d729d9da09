#pragma once
// The unit component types, for content files.
namespace rt {
class TypeRegistry;
}

void RegisterUnitTypes(rt::TypeRegistry& registry);
