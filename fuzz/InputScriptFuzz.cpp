// Any bytes as a scripted-input file: events or an InputScriptError, and the events play.
#include "platform/input/Input.hpp"
#include "platform/input/ScriptedInput.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        rt::ScriptedInput script =
            rt::ScriptedInput::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.input");
        rt::Input input;
        for (int frame = 0; frame < 8 && !script.finished(); ++frame) {
            input.BeginFrame();
            script.Play(input, frame * 1e6);
        }
    } catch (const rt::InputScriptError&) {
    }
    return 0;
}
