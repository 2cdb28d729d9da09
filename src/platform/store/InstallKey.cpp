#include "platform/store/InstallKey.hpp"

#include "platform/files/AtomicFile.hpp"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace rt {

InstallKey::Loaded InstallKey::LoadOrMake(const std::filesystem::path& file) {
    Loaded loaded{};
    if (const auto bytes = AtomicFile::Read(file)) {
        if (bytes->size() == loaded.key.size()) {
            std::copy(bytes->begin(), bytes->end(), loaded.key.begin());
            return loaded;
        }
        AtomicFile::Quarantine(file, fmt::format("a key of {} bytes", bytes->size()),
                               "the secure store makes a new key");
    }
    if (RAND_bytes(loaded.key.data(), static_cast<int>(loaded.key.size())) != 1)
        throw std::runtime_error("secure store: no random bytes for a new key");
    AtomicFile::Write(file,
                      std::string_view(reinterpret_cast<const char*>(loaded.key.data()), loaded.key.size()),
                      AtomicFile::kPrivate);
    loaded.made = true;
    return loaded;
}

}  // namespace rt
