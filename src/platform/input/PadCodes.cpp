/*
 * Both name tables expand the same macro lists as the enums, so a value indexes its own name and a
 * found index casts straight back. Buttons and axes are searched separately, and a name from the
 * other list gives nullopt.
 */
#include "platform/input/PadCodes.hpp"

#include "platform/input/NameLookup.hpp"

#include <array>

namespace rt {

namespace {

#define RT_PAD_NAME(name) #name,
constexpr std::array<std::string_view, kPadButtonCount> kButtonNames{RT_PAD_BUTTONS(RT_PAD_NAME)};
constexpr std::array<std::string_view, kPadAxisCount> kAxisNames{RT_PAD_AXES(RT_PAD_NAME)};
#undef RT_PAD_NAME

}  // namespace

// The index is not checked, so the value must be a declared button.
std::string_view PadButtonName(PadButton button) {
    return kButtonNames[static_cast<std::size_t>(button)];
}

std::string_view PadAxisName(PadAxis axis) { return kAxisNames[static_cast<std::size_t>(axis)]; }

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    if (auto i = FindNameIgnoringCase(kButtonNames, name)) return static_cast<PadButton>(*i);
    return std::nullopt;
}

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
    if (auto i = FindNameIgnoringCase(kAxisNames, name)) return static_cast<PadAxis>(*i);
    return std::nullopt;
}

}  // namespace rt
