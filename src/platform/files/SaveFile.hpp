#pragma once
// One save file: a text value in the single-string record, replaced crash-safe. A file that does
// not hold a well-formed record is reported, kept aside as *.corrupt and read as missing, so the
// loading screen writes its default again.
#include "platform/files/AtomicFile.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class SaveFile {
public:
    // The text, or nothing when the file is missing or unreadable.
    static std::optional<std::string> Load(const std::filesystem::path& file);
    // Throws FileError when the file cannot be written; the old content then stays.
    static void Save(const std::filesystem::path& file, std::string_view text,
                     AtomicFile::Sync sync = AtomicFile::Sync::Now);
};

}  // namespace rt
