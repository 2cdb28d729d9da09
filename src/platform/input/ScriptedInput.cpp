/*
 * Walks a time-ordered event list with one index: each Play() applies the events that have come
 * due and moves next_ past them, so none is applied twice unless Restart() rewinds. A tap is
 * pressed in one Play() and noted in tapped_, and the following Play() releases it.
 */
#include "platform/input/ScriptedInput.hpp"

#include "platform/input/InputScriptParser.hpp"

#include <fstream>
#include <iterator>
#include <string>

namespace rt {

namespace {

// Frame clocks add up 1/60 s steps; a script's "1.0" must not slip to the frame after 1 s.
constexpr double kClockTolerance = 1e-6;

}  // namespace

ScriptedInput ScriptedInput::Load(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    // Some platforms let a stream open a directory, hence the second test; its error-code overload
    // reports failure as false instead of throwing another exception type.
    if (!in || !std::filesystem::is_regular_file(file, error))
        throw InputScriptError("cannot read input script '" + file.string() + "'");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text, file.string());
}

ScriptedInput ScriptedInput::Parse(std::string_view text, std::string_view fileName) {
    return ScriptedInput(ParseInputScript(text, fileName));
}

void ScriptedInput::Play(Input& input, double now) {
    // Comes before the new events so that a key tapped again this frame is released and then
    // pressed; the other way round, the press would be ignored as already held.
    for (KeyCode key : tapped_) input.keys().Release(key);
    tapped_.clear();
    // After Restart(2.0), an event written at 1.0 is due once now reaches 3.0. A long frame
    // applies everything it has passed, in order.
    while (next_ < events_.size() && events_[next_].time + shift_ <= now + kClockTolerance)
        Apply(events_[next_++], input);
}

// tapped_ is kept, so a tap still down is released by the next Play().
void ScriptedInput::Restart(double shift) {
    next_ = 0;
    shift_ = shift;
}

void ScriptedInput::Apply(const ScriptEvent& e, Input& input) {
    using Kind = ScriptEvent::Kind;
    Pointer& pointer = input.pointer();
    Gamepad& pad = input.gamepad();
    switch (e.kind) {
        case Kind::KeyPress: input.keys().Press(e.key); break;
        case Kind::KeyRelease: input.keys().Release(e.key); break;
        case Kind::KeyTap:
            input.keys().Press(e.key);
            tapped_.push_back(e.key);
            break;
        case Kind::PointerDown:
            pointer.MoveTo(e.position);
            pointer.Press(0);
            break;
        case Kind::PointerUp:
            pointer.MoveTo(e.position);
            pointer.Release(0);
            break;
        case Kind::PointerMove: pointer.MoveTo(e.position); break;
        case Kind::TouchDown: input.touches().Down(e.touchId, e.position); break;
        case Kind::TouchMove: input.touches().Move(e.touchId, e.position); break;
        case Kind::TouchUp: input.touches().Up(e.touchId, e.position); break;
        case Kind::PadConnect: pad.SetConnected(true); break;
        case Kind::PadDisconnect: pad.SetConnected(false); break;
        // A scripted pad is plugged in by its first use.
        case Kind::PadPress:
            // Does nothing if the pad is already connected, so connectedThisFrame() is not raised
            // again by each press.
            pad.SetConnected(true);
            pad.Press(e.button);
            break;
        case Kind::PadRelease: pad.Release(e.button); break;
        case Kind::PadAxisValue:
            pad.SetConnected(true);
            pad.SetAxis(e.axis, e.value);
            break;
    }
}

}  // namespace rt
