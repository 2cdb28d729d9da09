/*
 * Decides which folder holds the user's data: the one given to Set, or else a default taken from
 * the environment or the password database. Only Path creates the folder; Default just computes
 * its name.
 */
#include "platform/files/DataFolder.hpp"

#include "platform/files/FileError.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

namespace rt {
namespace {

std::mutex gMutex;
std::filesystem::path gOverride;

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The entry's strings live in buffer; returning a path copies the folder name before the
    // buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_dir;
    throw FileError("no home folder: HOME is unset and the user has no password entry");
}

}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) {
    std::lock_guard lock(gMutex);
    gOverride = folder;
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder;
    {
        // The lock covers just the copy, so Set need not wait for the file-system calls below.
        std::lock_guard lock(gMutex);
        folder = gOverride;
    }
    if (folder.empty()) folder = Default();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(folder, "cannot create the data folder", error);
    return folder;
}

std::filesystem::path DataFolder::Default() {
    // Relative XDG paths are invalid by the base-directory rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "kestrune";
    return HomeFolder() / ".local" / "share" / "kestrune";
}

}  // namespace rt
