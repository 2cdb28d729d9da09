#pragma once
// A player's hands on the real game: one input that lines of the program's input-script format
// ("press D", "touch 1 down 100 80", "pad LeftX 1") feed at the start of the next frame, the UI
// routing its pointers, and the content's control table reading it, in the program's order.
#include "platform/input/Input.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/controls/Controls.hpp"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class GameObject;
}

class PlayerHands {
public:
    explicit PlayerHands(rt::Engine& engine);
    ~PlayerHands();
    PlayerHands(const PlayerHands&) = delete;
    PlayerHands& operator=(const PlayerHands&) = delete;

    // A finger's tap where the stage interface has nothing (the top middle of the screen): a touch
    // screen player's first touch, which brings up the stage's buttons.
    static constexpr std::string_view kBareTap = "touch 9 down 640 600\ntouch 9 up 640 600";

    // Events without their times, one a line; all land in the next frame.
    void Next(std::string_view lines);
    // The screen pixel (as touches and the mouse give them) at the middle of an interface object.
    static glm::vec2 PixelOf(const rt::GameObject& object);
    rt::ui::UiSystem& ui() { return ui_; }

private:
    rt::Engine& engine_;
    rt::Input input_;
    std::vector<rt::ScriptedInput> scripts_;  // playing until their taps are let go
    rt::Engine::HookId hook_;
    rt::ui::Controls controls_;  // before the interface, whose focus reads the frame's controls
    rt::ui::UiSystem ui_;
};
