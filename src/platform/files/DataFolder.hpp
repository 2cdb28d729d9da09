#pragma once
// The per-user folder every save file, preference database and setting lives in.
#include <filesystem>

namespace rt {

class DataFolder {
public:
    // An explicit folder (the program's --data-dir); an empty path returns to the default.
    static void Set(const std::filesystem::path& folder);
    // The folder in use, created if it does not exist yet. Throws FileError when it cannot be.
    static std::filesystem::path Path();
    // $XDG_DATA_HOME/kestrune when that is an absolute path, else ~/.local/share/kestrune.
    static std::filesystem::path Default();
};

}  // namespace rt
