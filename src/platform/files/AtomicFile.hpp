#pragma once
// Whole-file reads and crash-safe whole-file replacement. A write goes to a temporary file in
// the same folder, is flushed to disk and renamed over the old file, so after a crash the file
// holds either its old or its new content. No operation follows a link in the file's place: a
// link or a folder there throws DamagedFile (a FileError), as unusable as damaged bytes. Every
// other failure throws FileError.
#include "platform/files/FileError.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class AtomicFile {
public:
    static constexpr std::filesystem::perms kShared = std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_write |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read;
    static constexpr std::filesystem::perms kPrivate =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

    // When a write waits for the disk. Sync::Later returns once the new content is in place, as
    // a kill of the program leaves it; the caller hands the file to MakeDurable, off the frame,
    // for it to survive a power cut too.
    enum class Sync { Now, Later };

    // Replaces the file's content. The folder must exist. Leftover temporary files of earlier
    // interrupted writes of this file are removed first.
    static void Write(const std::filesystem::path& file, std::string_view bytes,
                      std::filesystem::perms mode = kShared, Sync sync = Sync::Now);
    // Flushes the files' content and their folders to the disk; a file no longer there (or a
    // link in its place) is skipped. Throws FileError for the first that cannot be flushed (a
    // failing disk), after trying the rest.
    static void MakeDurable(const std::vector<std::filesystem::path>& files);
    // The whole content, or nothing when the file does not exist.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Adds the bytes at the end of the file, creating it when missing.
    static void Append(const std::filesystem::path& file, std::string_view bytes);
    static bool Exists(const std::filesystem::path& file);
    // Moves an unreadable file out of the way to file + ".corrupt" (replacing an older one) and
    // returns where it went.
    static std::filesystem::path KeepAside(const std::filesystem::path& file);
    // Reports an unreadable file in one warning (its name, the fault, what happens instead) and
    // keeps it aside; a file that cannot be moved is reported as such, never thrown about.
    // True when it was moved.
    static bool Quarantine(const std::filesystem::path& file, std::string_view fault,
                           std::string_view consequence);
    // The name prefix of this file's temporary files, e.g. ".BaseInfo.dat.tmp.".
    static std::string TempPrefix(const std::filesystem::path& file);
};

}  // namespace rt
