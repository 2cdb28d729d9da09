#pragma once
// The random per-install key of the tamper-resistant store, kept in a file only the user may
// read. It is made on first use; a missing or damaged file (or a folder or link in its place)
// gets a new key.
#include "platform/store/AesGcm.hpp"

#include <filesystem>

namespace rt {

class InstallKey {
public:
    struct Loaded {
        AesGcm::Key key;
        bool made;       // true when there was no usable key file before
        bool keptAside;  // an unusable key file was reported and kept aside as secure.key.corrupt
    };

    static Loaded LoadOrMake(const std::filesystem::path& file);
};

}  // namespace rt
