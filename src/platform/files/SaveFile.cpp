/*
 * Joins the string record to whole-file storage: Load reads, then decodes, and Save encodes, then
 * writes.
 */
#include "platform/files/SaveFile.hpp"

#include "platform/files/AtomicFile.hpp"
#include "platform/files/StringRecord.hpp"

namespace rt {

std::optional<std::string> SaveFile::Load(const std::filesystem::path& file) {
    const auto bytes = AtomicFile::Read(file);
    if (!bytes) return std::nullopt;
    try {
        return StringRecord::Decode(*bytes);
    } catch (const RecordError& e) {
        AtomicFile::Quarantine(file, e.what(), "read as missing");
        return std::nullopt;
    }
}

void SaveFile::Save(const std::filesystem::path& file, std::string_view text, AtomicFile::Sync sync) {
    // Encode runs before Write is entered, so text it refuses leaves the old file untouched.
    AtomicFile::Write(file, StringRecord::Encode(text), AtomicFile::kShared, sync);
}

}  // namespace rt
