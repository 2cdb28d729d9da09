/*
 * Turns SDL events into calls on one Input. Translate() passes each event by type to a handler for
 * keys, mouse, fingers, window or controllers; for all but window events it returns true even if
 * the handler then ignores the event, as with an unmapped key. Finger positions depend on
 * windowSize_, which SetWindowSize() and size-change events update. Opened controllers are owned
 * here, keyed by instance id, and all of them feed the single Gamepad, which counts as connected
 * from the first one opened until the last one closed.
 */
#include "platform/input/SdlInputTranslator.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <array>
#include <optional>
#include <utility>

namespace rt {

namespace {

// Keys that KeyFromScancode() cannot reach by range. The digit 0 is among them because SDL places
// its scancode after 9, while KeyCode puts Alpha0 before Alpha1.
constexpr std::array<std::pair<SDL_Scancode, KeyCode>, 16> kNamedKeys{{
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_0, KeyCode::Alpha0},
}};

// Correct only within a run of keys that KeyCode declares in the same order as SDL's scancodes.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

// Scancodes stand for physical positions, so the keyboard layout does not change the result. Runs
// are mapped by distance: F3 lies 2 after F1 in SDL, and F1 + 2 is KeyCode::F3. Reordering KeyCode
// within a run would break this.
std::optional<KeyCode> KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Offset(KeyCode::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Offset(KeyCode::Alpha1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return Offset(KeyCode::F1, code - SDL_SCANCODE_F1);
    for (const auto& [scancode, key] : kNamedKeys)
        if (scancode == code) return key;
    return std::nullopt;
}

// Left, right, middle: the order the game's pointer queries number them.
std::optional<int> PointerButton(Uint8 sdlButton) {
    // SDL numbers the middle button before the right one, so the number cannot simply be shifted
    // down by one. Extra side buttons have no counterpart.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

// The table is indexed by SDL's button number; the assertion ties its first and last entries to
// SDL's values.
static_assert(SDL_CONTROLLER_BUTTON_A == 0 && SDL_CONTROLLER_BUTTON_DPAD_RIGHT == 14);
constexpr std::array<PadButton, kPadButtonCount> kPadButtons{
    PadButton::A,          PadButton::B,            PadButton::X,             PadButton::Y,
    PadButton::Back,       PadButton::Guide,        PadButton::Start,         PadButton::LeftStick,
    PadButton::RightStick, PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::DPadUp,
    PadButton::DPadDown,   PadButton::DPadLeft,     PadButton::DPadRight,
};

// The same arrangement for axes: the position in the table is SDL's axis number.
static_assert(SDL_CONTROLLER_AXIS_LEFTX == 0 && SDL_CONTROLLER_AXIS_TRIGGERRIGHT == 5);
constexpr std::array<PadAxis, kPadAxisCount> kPadAxes{
    PadAxis::LeftX,  PadAxis::LeftY,       PadAxis::RightX,
    PadAxis::RightY, PadAxis::LeftTrigger, PadAxis::RightTrigger,
};

// SDL's sticks point y downward; the game's point it upward.
float AxisValue(PadAxis axis, Sint16 value) {
    // The lowest Sint16, -32768, comes out slightly beyond -1, and Gamepad::SetAxis() clamps it.
    const float v = static_cast<float>(value) / 32767.0f;
    return axis == PadAxis::LeftY || axis == PadAxis::RightY ? -v : v;
}

}  // namespace

SdlInputTranslator::SdlInputTranslator(Input& input) : input_(input) {}

// Closes through SDL, so the translator must be destroyed before SDL is shut down.
SdlInputTranslator::~SdlInputTranslator() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void SdlInputTranslator::SetWindowSize(int width, int height) {
    windowSize_ = glm::vec2(static_cast<float>(width), static_cast<float>(height));
}

bool SdlInputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: TranslateKey(event); return true;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: TranslateMouse(event); return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(event); return true;
        case SDL_WINDOWEVENT: return TranslateWindow(event);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: TranslateController(event); return true;
        default: return false;
    }
}

void SdlInputTranslator::TranslateKey(const SDL_Event& event) {
    const auto key = KeyFromScancode(event.key.keysym.scancode);
    // SDL repeats key-down events while a key is held; those carry no new press.
    if (!key || event.key.repeat) return;
    if (event.type == SDL_KEYDOWN)
        input_.keys().Press(*key);
    else
        input_.keys().Release(*key);
}

void SdlInputTranslator::TranslateMouse(const SDL_Event& event) {
    Pointer& pointer = input_.pointer();
    if (event.type == SDL_MOUSEWHEEL) {
        // With flipped scrolling SDL reports the amounts with opposite sign, and multiplying by -1
        // turns them back. The precise fields also keep fractions of a notch from smooth wheels
        // and touchpads.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        pointer.Scroll(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        pointer.MoveTo(Screen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return;
    }
    // The event carries its own position, applied before the press so that the click is read where
    // it happened even if no motion event came first. An unmapped button still moves the pointer.
    pointer.MoveTo(Screen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
    const auto button = PointerButton(event.button.button);
    if (!button) return;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        pointer.Press(*button);
    else
        pointer.Release(*button);
}

void SdlInputTranslator::TranslateFinger(const SDL_Event& event) {
    // SDL gives finger positions as fractions of the window, so 0.5 across a 1280-pixel width
    // becomes 640 before Screen() converts it, in line with the mouse coordinates.
    const glm::vec2 position = Screen(event.tfinger.x * windowSize_.x, event.tfinger.y * windowSize_.y);
    const auto id = static_cast<std::int64_t>(event.tfinger.fingerId);
    Touches& touches = input_.touches();
    if (event.type == SDL_FINGERDOWN)
        touches.Down(id, position);
    else if (event.type == SDL_FINGERMOTION)
        touches.Move(id, position);
    else
        touches.Up(id, position);
}

bool SdlInputTranslator::TranslateWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: SetWindowSize(event.window.data1, event.window.data2); return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: input_.ReleaseAll(); return true;  // no key stays stuck down
        default: return false;
    }
}

void SdlInputTranslator::TranslateController(const SDL_Event& event) {
    // SDL uses the same field for two things: a device index when a controller is added, an
    // instance id when it is removed. The two must not be mixed up.
    if (event.type == SDL_CONTROLLERDEVICEADDED) return OpenController(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) return CloseController(event.cdevice.which);
    Gamepad& pad = input_.gamepad();
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        // Input from controllers not opened here is dropped, and so are axis numbers beyond the
        // table, which would otherwise index past its end.
        if (!IsOpen(event.caxis.which) || event.caxis.axis >= kPadAxes.size()) return;
        const PadAxis axis = kPadAxes[event.caxis.axis];
        pad.SetAxis(axis, AxisValue(axis, event.caxis.value));
        return;
    }
    // Newer SDL versions define buttons past the directional pad, such as paddles; the size test
    // drops them.
    if (!IsOpen(event.cbutton.which) || event.cbutton.button >= kPadButtons.size()) return;
    const PadButton button = kPadButtons[event.cbutton.button];
    if (event.type == SDL_CONTROLLERBUTTONDOWN)
        pad.Press(button);
    else
        pad.Release(button);
}

void SdlInputTranslator::OpenController(int deviceIndex) {
    if (IsOpen(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;  // announced twice at start-up
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        spdlog::warn("gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    // Device indices can shift as controllers come and go, while the instance id stays the same
    // for as long as the device is attached and is what later events carry.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    controllers_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    spdlog::info("gamepad connected: {}", name ? name : "unnamed");
    // Has no effect when another controller is already open, so connectedThisFrame() marks only
    // the step from none to one.
    input_.gamepad().SetConnected(true);
}

void SdlInputTranslator::CloseController(std::int32_t instanceId) {
    auto it = controllers_.find(instanceId);
    // A controller that failed to open was never stored, so its removal ends here.
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    spdlog::info("gamepad disconnected");
    // While another controller is open the shared pad stays connected; closing the last one
    // releases its buttons and centres its axes.
    if (controllers_.empty()) input_.gamepad().SetConnected(false);
}

}  // namespace rt
