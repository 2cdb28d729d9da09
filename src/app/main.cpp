#include "app/CommandLine.hpp"
#include "app/GameRun.hpp"
#include "platform/Log.hpp"
#include "platform/files/DataFolder.hpp"

#include <cstdio>
#include <exception>
#include <variant>

int main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const Options& options = std::get<Options>(parsed);
    rt::InitLogging(options.logLevel);
    rt::DataFolder::Set(options.dataDir);
    try {
        spdlog::info("data folder: {}", rt::DataFolder::Path().string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrune: %s\n", e.what());
        return 1;
    }
    if (!options.headless) spdlog::info("no window backend yet: running headless");
    return RunGame(options);
}
