#pragma once
// The named controls of a ControlMap as the game reads them during a frame: down on the frame the
// first of its inputs goes down, held while any is held, up on the frame the last one lets go.
// Two keys of one control (Left arrow and A) do not press it twice. Making one hooks it into the
// engine's input phase (after the input source's hook); the newest alive is current.
#include "platform/ui/controls/ControlMap.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {
class Engine;
class Input;
}  // namespace rt

namespace rt::ui {

class Controls {
public:
    Controls(Engine& engine, ControlMap map);
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    static Controls* Current();

    // Reads the frame's input; the engine hook calls it with the current input.
    void Update(Input& input);

    // An unknown control name reads as never pressed and is logged once.
    bool Down(std::string_view control) const;
    bool Held(std::string_view control) const;
    bool Up(std::string_view control) const;

private:
    struct State {
        std::vector<KeyCode> keys;
        std::vector<PadButton> pad;
        std::vector<AxisBinding> axes;
        std::vector<bool> axisHeld;
        bool held = false;
        bool down = false;
        bool up = false;
    };
    static void Read(State& s, Input& input);
    const State* Find(std::string_view control) const;

    Engine& engine_;
    int hook_;
    std::unordered_map<std::string, State> states_;
    mutable std::vector<std::string> reported_;
    Controls* previous_;
};

}  // namespace rt::ui
