#pragma once
// What the player pressed, pointed at and touched, as the game reads it during a frame.
//
// One Input is current at a time (the newest alive; tests make their own on the stack). In the
// frame's input step, before any game code, the program calls BeginFrame() and then feeds the
// frame's events: the window's event pump through SdlInputTranslator, and a ScriptedInput with
// Play(input, realtimeSinceStartup). The static queries read the current Input and report
// nothing pressed when there is none. Positions are screen pixels from the window's bottom-left
// corner, y upward.
#include "platform/input/ButtonStates.hpp"
#include "platform/input/Gamepad.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/input/Pointer.hpp"
#include "platform/input/Touches.hpp"

#include <glm/vec2.hpp>

namespace rt {

// What the player last played with: a finger on the screen, or the desktop's keyboard, mouse
// and gamepad. A run starts as Desktop.
enum class InputKind { Desktop, Touch };

class Input {
public:
    using Keys = ButtonStates<KeyCode, kKeyCodeCount>;

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Current();

    // Ends the previous frame's one-frame states (downs, ups, wheel, ended touches).
    void BeginFrame();
    // Lets go of every key and button, as when the window loses the focus.
    void ReleaseAll();

    Keys& keys() { return keys_; }
    Pointer& pointer() { return pointer_; }
    Touches& touches() { return touches_; }
    Gamepad& gamepad() { return gamepad_; }

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseDelta();
    static glm::vec2 mouseScrollDelta();

    static int touchCount();
    // Throws std::out_of_range past touchCount().
    static Touch GetTouch(int index);

    // Touch from the frame a finger lands while any finger is on the screen (a touch screen also
    // reports each tap as the mouse, so the mouse of those frames does not count); Desktop from
    // the frame a key, the mouse or the pad is used with no finger down; else as the frame before.
    InputKind lastKind() const;
    static InputKind lastInputKind();

    static bool padConnected();
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButton(PadButton button);
    static bool GetPadButtonUp(PadButton button);
    static float GetPadAxis(PadAxis axis);

private:
    struct Detached {};
    explicit Input(Detached) : previous_(nullptr) {}
    // The current input, or an empty one that nothing ever feeds.
    static const Input& Read();

    Keys keys_;
    Pointer pointer_;
    Touches touches_;
    Gamepad gamepad_;
    InputKind kind_ = InputKind::Desktop;  // up to the previous frame
    Input* previous_;
};

}  // namespace rt
