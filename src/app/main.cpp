#include "platform/Log.hpp"
#include "platform/files/DataFolder.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"Kestrune"};
    std::string logLevel = "info";
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error, critical or off");
    std::string dataDir;
    app.add_option("--data-dir", dataDir,
                   "folder for saves, preferences and settings (default $XDG_DATA_HOME/kestrune)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    auto level = rt::ParseLogLevel(logLevel);
    if (!level) {
        std::fprintf(stderr, "kestrune: unknown log level '%s'\n", logLevel.c_str());
        return 2;
    }
    rt::InitLogging(*level);
    if (!dataDir.empty()) rt::DataFolder::Set(dataDir);
    spdlog::info("Kestrune: the game loop is not built yet");
    return 0;
}
