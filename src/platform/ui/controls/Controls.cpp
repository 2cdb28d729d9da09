/*
 * Merges the keys, pad buttons and stick directions bound to a control into one held, down and up
 * state per frame. The constructor gathers the bindings by name and hooks Update into the input
 * phase; Update runs Read on each state, and Down, Held and Up look up the result, which stands
 * until the next Update.
 */
#include "platform/ui/controls/Controls.hpp"

#include "platform/input/Input.hpp"
#include "platform/time/Engine.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace rt::ui {

namespace {
Controls* current = nullptr;
constexpr float kLetGoShare = 0.6f;  // of an axis binding's threshold
}  // namespace

Controls::Controls(Engine& engine, ControlMap map) : engine_(engine), previous_(current) {
    for (ControlBinding& b : map.bindings) {
        State& s = states_[b.control];  // a control listed twice gathers both lists
        s.keys.insert(s.keys.end(), b.keys.begin(), b.keys.end());
        s.pad.insert(s.pad.end(), b.padButtons.begin(), b.padButtons.end());
        s.axes.insert(s.axes.end(), b.axes.begin(), b.axes.end());
        // Runs parallel to axes, so it is sized again whenever a repeated control adds more.
        s.axisHeld.assign(s.axes.size(), false);
    }
    hook_ = engine_.AddHook(FramePhase::Input, [this] {
        if (Input* input = Input::Current()) Update(*input);
    });
    current = this;
}

Controls::~Controls() {
    // The hook's lambda holds this object, so it must not outlive it.
    engine_.RemoveHook(hook_);
    if (current == this) current = previous_;
}

Controls* Controls::Current() { return current; }

void Controls::Read(State& s, Input& in) {
    bool held = false, down = false, up = false;
    for (KeyCode k : s.keys) {
        held |= in.keys().Held(k);
        down |= in.keys().Down(k);
        up |= in.keys().Up(k);
    }
    for (PadButton b : s.pad) {
        held |= in.gamepad().Held(b);
        down |= in.gamepad().Down(b);
        up |= in.gamepad().Up(b);
    }
    for (std::size_t i = 0; i < s.axes.size(); ++i) {
        const AxisBinding& a = s.axes[i];
        // Once held, a stick lets go only well below the threshold: one wavering there is one push.
        const float value = in.gamepad().Axis(a.axis) * a.direction;
        // With a threshold of 0.5 the push starts at 0.5 and lasts until the value falls below
        // 0.3. A direction of -1 has turned a stick at -0.7 into 0.7 by now.
        const bool now = value >= (s.axisHeld[i] ? a.threshold * kLetGoShare : a.threshold);
        down |= now && !s.axisHeld[i];
        up |= !now && s.axisHeld[i];
        held |= now;
        s.axisHeld[i] = now;
    }
    // Edges count for the control, not the key: a second key pressed while the first is held gives
    // no down, and letting go of one gives no up while the other is held.
    const bool before = s.held;
    s.held = held;
    s.down = down && !before;
    s.up = up && !held;
}

void Controls::Update(Input& input) {
    for (auto& [name, state] : states_) Read(state, input);
}

const Controls::State* Controls::Find(std::string_view control) const {
    auto it = states_.find(std::string(control));
    if (it != states_.end()) return &it->second;
    // reported_ is mutable so that these const lookups can remember a missing name and not log it
    // every frame.
    if (std::find(reported_.begin(), reported_.end(), control) == reported_.end()) {
        reported_.emplace_back(control);
        spdlog::warn("no control named '{}' in the control map", control);
    }
    return nullptr;
}

bool Controls::Down(std::string_view control) const {
    const State* s = Find(control);
    return s && s->down;
}

bool Controls::Held(std::string_view control) const {
    const State* s = Find(control);
    return s && s->held;
}

bool Controls::Up(std::string_view control) const {
    const State* s = Find(control);
    return s && s->up;
}

}  // namespace rt::ui
