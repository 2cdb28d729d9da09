#include "support/GameControls.hpp"

#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiTypes.hpp"

#include <stdexcept>

rt::ui::ControlMap GameControls() {
    rt::TypeRegistry registry;
    rt::ui::RegisterUiTypes(registry);
    rt::ContentLibrary library(registry);  // current only while it reads; the one before comes back
    const auto map = library.Load<rt::ui::ControlMap>("Input/Controls");
    if (!map) throw std::runtime_error("the content has no Input/Controls");
    return *map;
}
