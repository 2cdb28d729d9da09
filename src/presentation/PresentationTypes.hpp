#pragma once
// The component and data-asset types of the presentation, for content files.
namespace rt {
class TypeRegistry;
}

void RegisterPresentationTypes(rt::TypeRegistry& registry);
