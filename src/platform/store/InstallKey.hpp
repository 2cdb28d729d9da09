#pragma once
// The random per-install key of the tamper-resistant store, kept in a file only the user may
// read. It is made on first use; a missing or damaged file gets a new key.
#include "platform/store/AesGcm.hpp"

#include <filesystem>

namespace rt {

class InstallKey {
public:
    struct Loaded {
        AesGcm::Key key;
        bool made;  // true when there was no usable key file before
    };

    static Loaded LoadOrMake(const std::filesystem::path& file);
};

}  // namespace rt
