#pragma once
// Gamepad buttons and axes, in the layout of SDL's game controller (A at the bottom of the
// face buttons, as on an Xbox pad).
#include <cstddef>
#include <optional>
#include <string_view>

namespace rt {

#define RT_PAD_BUTTONS(ITEM)                                                            \
    ITEM(A) ITEM(B) ITEM(X) ITEM(Y) ITEM(Back) ITEM(Guide) ITEM(Start) ITEM(LeftStick)  \
    ITEM(RightStick) ITEM(LeftShoulder) ITEM(RightShoulder) ITEM(DPadUp) ITEM(DPadDown) \
    ITEM(DPadLeft) ITEM(DPadRight)

#define RT_PAD_AXES(ITEM)                                                                  \
    ITEM(LeftX) ITEM(LeftY) ITEM(RightX) ITEM(RightY) ITEM(LeftTrigger) ITEM(RightTrigger)

enum class PadButton {
#define RT_PAD_ENUM(name) name,
    RT_PAD_BUTTONS(RT_PAD_ENUM)
};

// Sticks read -1..1 with x positive to the right and y positive upward; triggers read 0..1.
enum class PadAxis { RT_PAD_AXES(RT_PAD_ENUM) };
#undef RT_PAD_ENUM

inline constexpr std::size_t kPadButtonCount = static_cast<std::size_t>(PadButton::DPadRight) + 1;
inline constexpr std::size_t kPadAxisCount = static_cast<std::size_t>(PadAxis::RightTrigger) + 1;

std::string_view PadButtonName(PadButton button);
std::string_view PadAxisName(PadAxis axis);
// Names as above, in any letter case.
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::optional<PadAxis> PadAxisFromName(std::string_view name);

}  // namespace rt
