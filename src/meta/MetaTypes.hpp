#pragma once
// The meta-game screen component types, for content files.
namespace rt {
class TypeRegistry;
}

void RegisterMetaTypes(rt::TypeRegistry& registry);
