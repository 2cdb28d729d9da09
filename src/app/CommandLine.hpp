#pragma once
// The program's command line.
#include "app/Options.hpp"

#include <variant>

// Either the options, or the exit code to leave with at once (help shown, or a bad argument
// reported in one line on stderr).
std::variant<Options, int> ParseCommandLine(int argc, char** argv);
