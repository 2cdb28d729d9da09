#pragma once
// One run of the game: content checked and loaded, the loading scene opened, frames stepped.
#include "app/Options.hpp"

#include <optional>

class FrameTimes;
namespace rt {
class ScriptedInput;
}

// Returns the exit code. Broken content is reported in one line on stderr (exit code 3), any
// other failure too (exit code 1). The script, when given, stands in for the keyboard. `times`,
// when given, gets the wall time of every frame; `cpuTimes` the main thread's CPU time in each,
// which leaves out waits (for the disk, for other threads) and time the machine gave others.
int RunGame(const Options& options, std::optional<rt::ScriptedInput>& script, FrameTimes* times = nullptr,
            FrameTimes* cpuTimes = nullptr);
