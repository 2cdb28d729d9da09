#pragma once
// Every type the game's content may name: enumerations, the runtime components it uses and each layer's components and data assets.
namespace rt {
class TypeRegistry;
}

void RegisterGameTypes(rt::TypeRegistry& registry);
