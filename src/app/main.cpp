#include "app/CommandLine.hpp"
#include "app/GameRun.hpp"
#include "platform/Log.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/input/ScriptedInput.hpp"

#include <cstdio>
#include <exception>
#include <optional>
#include <variant>

int main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const Options& options = std::get<Options>(parsed);
    rt::InitLogging(options.logLevel);
    std::optional<rt::ScriptedInput> script;  // checked before the run starts
    try {
        if (!options.inputScript.empty()) {
            script = rt::ScriptedInput::Load(options.inputScript);
            spdlog::info("input script {}: {} events", options.inputScript, script->eventCount());
        }
    } catch (const rt::InputScriptError& e) {
        std::fprintf(stderr, "kestrune: %s\n", e.what());
        return 2;
    }
    rt::DataFolder::Set(options.dataDir);
    try {
        spdlog::info("data folder: {}", rt::DataFolder::Path().string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrune: %s\n", e.what());
        return 1;
    }
    return RunGame(options, script);
}
