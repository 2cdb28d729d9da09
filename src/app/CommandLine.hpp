#pragma once
// The program's command line.
#include "platform/render/ScreenshotRequests.hpp"

#include <spdlog/common.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct Options {
    bool headless = false;
    int frames = 0;                   // 0: run until the game quits
    double frameTime = 1.0 / 60.0;    // seconds per frame of a headless run
    std::optional<std::uint32_t> seed;  // none: a fresh seed, written to the log
    std::string dataDir;              // empty: the user's data folder
    spdlog::level::level_enum logLevel = spdlog::level::info;
    std::optional<int> stage;         // start straight into this stage after loading
    std::string contentDir = KESTRUNE_CONTENT_DIR;
    std::string inputScript;          // empty: no scripted input
    std::vector<rt::ScreenshotRequest> screenshots;
};

// Either the options, or the exit code to leave with at once (help shown, or a bad argument
// reported in one line on stderr).
std::variant<Options, int> ParseCommandLine(int argc, char** argv);
