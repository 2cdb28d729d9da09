#pragma once
// The stage-world component types, for content files.
namespace rt {
class TypeRegistry;
}

void RegisterWorldTypes(rt::TypeRegistry& registry);
