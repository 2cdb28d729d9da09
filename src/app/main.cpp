/*
 * Checks everything the run depends on before handing over to RunGame, whose result becomes the
 * exit code. The order is the command line, the stage's scene, logging, the input script and then
 * the data folder. A missing scene or a bad script ends with 2, a data folder that cannot be had
 * with 1.
 */
#include "app/CommandLine.hpp"
#include "app/GameRun.hpp"
#include "meta/Menu.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/Log.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/input/ScriptedInput.hpp"

#include <cstdio>
#include <exception>
#include <optional>
#include <variant>

namespace {
// A stage with no scene is a bad argument, found before anything runs.
bool StageHasScene(const Options& options) {
    // Nothing is registered here, since the library is only asked whether the scene exists.
    const rt::TypeRegistry noTypes;
    return rt::ContentLibrary(noTypes, options.contentDir).HasScene(Menu::SceneOf(*options.stage));
}
}  // namespace

int main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    // An int in the variant is an exit code, so the program ends before the options are read.
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const Options& options = std::get<Options>(parsed);
    // The stage is tested first because StageHasScene dereferences it unchecked.
    if (options.stage && !StageHasScene(options)) {
        std::fprintf(stderr, "kestrune: --stage %d: the content has no scene %s\n", *options.stage,
                     Menu::SceneOf(*options.stage).c_str());
        return 2;
    }
    // Logging is set up ahead of the two steps below, as both write to the log.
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
    // Set comes before Path, so the folder asked for and logged below is the one from the options.
    rt::DataFolder::Set(options.dataDir);
    try {
        spdlog::info("data folder: {}", rt::DataFolder::Path().string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrune: %s\n", e.what());
        return 1;
    }
    return RunGame(options, script);
}
