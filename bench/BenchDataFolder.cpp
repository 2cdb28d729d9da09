/*
 * Gives a benchmark a fresh temporary data folder for as long as the object lives.
 */
#include "BenchDataFolder.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/store/Prefs.hpp"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <string>

BenchDataFolder::BenchDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so pattern is the created path afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    rt::Prefs::Close();
    rt::DataFolder::Set(path_);
    EncryptedPlayerPrefs::Init();
    spdlog::set_level(spdlog::level::warn);
}

BenchDataFolder::~BenchDataFolder() {
    // Closed first, so the store is not open in a folder being deleted.
    rt::Prefs::Close();
    rt::DataFolder::Set({});
    std::filesystem::remove_all(path_);
}
