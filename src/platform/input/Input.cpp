/*
 * Each Input remembers the one that was current when it was built, which makes a stack whose top
 * the static queries read. Events are written through the device accessors after BeginFrame() and
 * before the queries. The kind of device in use is worked out on demand from the frame's state and
 * stored in kind_ once a frame.
 */
#include "platform/input/Input.hpp"

#include <stdexcept>

namespace rt {

namespace {

Input* gCurrent = nullptr;

}  // namespace

Input::Input() : previous_(gCurrent) { gCurrent = this; }

// Relies on Inputs being destroyed in reverse order of construction, as stack objects are, so that
// previous_ still points at a live one.
Input::~Input() {
    if (gCurrent == this) gCurrent = previous_;
}

Input* Input::Current() { return gCurrent; }

const Input& Input::Read() {
    // The Detached constructor leaves gCurrent alone; the default one would make this empty object
    // current.
    static const Input nothing{Detached{}};
    return gCurrent ? *gCurrent : nothing;
}

void Input::BeginFrame() {
    // Must come before the resets below, because lastKind() looks at the one-frame flags they
    // clear.
    kind_ = lastKind();
    keys_.BeginFrame();
    pointer_.BeginFrame();
    touches_.BeginFrame();
    gamepad_.BeginFrame();
}

void Input::ReleaseAll() {
    keys_.ReleaseAll();
    pointer_.ReleaseAll();
}

bool Input::GetKeyDown(KeyCode key) { return Read().keys_.Down(key); }
bool Input::GetKey(KeyCode key) { return Read().keys_.Held(key); }
bool Input::GetKeyUp(KeyCode key) { return Read().keys_.Up(key); }

bool Input::GetMouseButtonDown(int button) { return Read().pointer_.Down(button); }
bool Input::GetMouseButton(int button) { return Read().pointer_.Held(button); }
bool Input::GetMouseButtonUp(int button) { return Read().pointer_.Up(button); }
glm::vec2 Input::mousePosition() { return Read().pointer_.position(); }
glm::vec2 Input::mouseDelta() { return Read().pointer_.delta(); }
glm::vec2 Input::mouseScrollDelta() { return Read().pointer_.wheel(); }

int Input::touchCount() { return Read().touches_.count(); }
Touch Input::GetTouch(int index) { return Read().touches_.Get(index); }

InputKind Input::lastKind() const {
    if (touches_.count() > 0) return InputKind::Touch;
    if (keys_.AnyChanged() || pointer_.Used() || gamepad_.Used()) return InputKind::Desktop;
    return kind_;
}

InputKind Input::lastInputKind() { return Read().lastKind(); }

bool Input::padConnected() { return Read().gamepad_.connected(); }
bool Input::GetPadButtonDown(PadButton button) { return Read().gamepad_.Down(button); }
bool Input::GetPadButton(PadButton button) { return Read().gamepad_.Held(button); }
bool Input::GetPadButtonUp(PadButton button) { return Read().gamepad_.Up(button); }
float Input::GetPadAxis(PadAxis axis) { return Read().gamepad_.Axis(axis); }

}  // namespace rt
