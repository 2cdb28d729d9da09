#pragma once
// One run of the game: content checked and loaded, the loading scene opened, frames stepped.
#include "app/CommandLine.hpp"

// Returns the exit code. Broken content is reported in one line on stderr (exit code 3).
int RunGame(const Options& options);
