#pragma once
// Registers the UI toolkit's components, data assets and enumerations with the content registry,
// so screens, icon atlases and control maps are authored in content.
namespace rt {
class TypeRegistry;
}

namespace rt::ui {

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace rt::ui
