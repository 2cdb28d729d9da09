#pragma once
// Where saves and settings live: the given folder, else $XDG_DATA_HOME/kestrune, else
// ~/.local/share/kestrune. The folder is created when missing.
#include <filesystem>
#include <string>

// Throws std::runtime_error with a one-line reason when no folder can be found or made.
std::filesystem::path ResolveDataFolder(const std::string& overridePath);
