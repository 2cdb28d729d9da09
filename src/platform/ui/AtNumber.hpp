#pragma once
// Buttons and markers that stand for a number carry it in their object name after the first "@"
// ("btn_SelectLevel@2", "Stage@12 (Clone)"). A sign is allowed; the digits end at the first
// character that is not one.
#include <optional>
#include <string_view>

namespace rt::ui {

// Empty when the name has no "@" or no digits right after it, or the number does not fit an int.
std::optional<int> AtNumber(std::string_view name);

}  // namespace rt::ui
