#pragma once
// Reads the text of a scripted-input file (the format is described in README.md, "Scripted
// input"). Every mistake is an InputScriptError naming the file and the line.
#include "platform/input/ScriptEvent.hpp"

#include <string_view>
#include <vector>

namespace rt {

std::vector<ScriptEvent> ParseInputScript(std::string_view text, std::string_view fileName);

}  // namespace rt
