#pragma once
// What one run of the program is asked to do, as the command line gives it.
#include "platform/render/ScreenshotRequests.hpp"

#include <spdlog/common.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    int frames = 0;                   // 0: run until the game quits
    double frameTime = 1.0 / 60.0;    // seconds per frame of a headless run
    bool paced = false;               // a counted run keeps to the frame time too, as a window does
    std::optional<std::uint32_t> seed;  // none: a fresh seed, written to the log
    std::string dataDir;              // empty: the user's data folder
    spdlog::level::level_enum logLevel = spdlog::level::info;
    std::optional<int> stage;         // start straight into this stage after loading
    bool loop = false;                // enter the stage again each time the map opens, replaying the input
    std::string contentDir = KESTRUNE_CONTENT_DIR;
    std::string inputScript;          // empty: no scripted input
    std::vector<rt::ScreenshotRequest> screenshots;
    bool developer = false;           // the developer keys act
    std::string summaryFile;          // empty: no run summary
};
