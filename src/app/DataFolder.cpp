/*
 * Picks the data folder from the argument or the environment, creates it with its parents and
 * returns it only once it is known to be a directory.
 */
#include "app/DataFolder.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace {

std::filesystem::path DefaultFolder() {
    // A variable that is set but empty counts as unset, or the path would become relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kestrune";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local" / "share" / "kestrune";
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::string& overridePath) {
    const auto folder = overridePath.empty() ? DefaultFolder() : std::filesystem::path(overridePath);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // ec is empty if creation reported no error, hence the fallback text.
    if (ec || !std::filesystem::is_directory(folder))
        throw std::runtime_error("cannot use data folder '" + folder.string() + "': " +
                                 (ec ? ec.message() : "not a directory"));
    return folder;
}
