/*
 * Loads the store's key from its file, or makes and saves a new one. A file that is damaged or of
 * the wrong length is moved aside before the new key is written, and the result tells the caller
 * which of these happened.
 */
#include "platform/store/InstallKey.hpp"

#include "platform/files/AtomicFile.hpp"
#include "platform/files/DamagedFile.hpp"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace rt {
namespace {

constexpr const char* kConsequence = "the secure store makes a new key and its values start again";

// The key file's bytes, or nothing; what stands there unusable is kept aside and reported.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& file, bool& keptAside) {
    // Only DamagedFile leads to a new key; another exception leaves LoadOrMake before anything is
    // written over the file.
    try {
        return AtomicFile::Read(file);
    } catch (const DamagedFile& e) {
        AtomicFile::Quarantine(file, e.fault(), kConsequence);
        keptAside = true;
        return std::nullopt;
    }
}

}  // namespace

InstallKey::Loaded InstallKey::LoadOrMake(const std::filesystem::path& file) {
    Loaded loaded{};
    if (const auto bytes = ReadOrSetAside(file, loaded.keptAside)) {
        // The file holds the raw key bytes and nothing else, so exactly 32 are accepted.
        if (bytes->size() == loaded.key.size()) {
            std::copy(bytes->begin(), bytes->end(), loaded.key.begin());
            return loaded;
        }
        AtomicFile::Quarantine(file, fmt::format("a key of {} bytes", bytes->size()), kConsequence);
        loaded.keptAside = true;
    }
    if (RAND_bytes(loaded.key.data(), static_cast<int>(loaded.key.size())) != 1)
        throw std::runtime_error("secure store: no random bytes for a new key");
    // Saved before it is returned: if the write throws, no caller gets a key that the next run
    // could not load.
    AtomicFile::Write(file,
                      std::string_view(reinterpret_cast<const char*>(loaded.key.data()), loaded.key.size()),
                      AtomicFile::kPrivate);
    loaded.made = true;
    return loaded;
}

}  // namespace rt
