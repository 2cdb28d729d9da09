/*
 * Reads files whole and replaces them through a temporary file that is filled, closed and renamed
 * over the target, in that order, so a reader finds complete content, old or new. Read and Append
 * share an open that refuses links and folders, while Write and MakeDurable share the flushing of
 * folders. TempFile holds the descriptor and the temporary name, and cleans up both when a step
 * throws. KeepAside moves a bad file away, and Quarantine wraps it with a warning.
 */
#include "platform/files/AtomicFile.hpp"

#include "platform/files/DamagedFile.hpp"

#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>
#include <system_error>

namespace rt {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// What an open that does not follow links met instead of a file, or nothing.
const char* DamageOf(int reason) {
    if (reason == ELOOP) return "a link in its place";
    if (reason == EISDIR) return "a folder in its place";
    return nullptr;
}

// The descriptor of the file itself, never of what a link in its place points to.
int OpenOwn(const std::filesystem::path& file, int flags, const char* action) {
    // O_NOFOLLOW makes a link in the last path component fail with ELOOP, which DamageOf turns
    // into the text of a DamagedFile.
    const int fd = open(file.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        // A folder opens without error for reading, so the kind of thing opened is checked on the
        // descriptor itself, which a later rename cannot change.
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
        close(fd);
        throw DamagedFile(file, S_ISDIR(info.st_mode) ? "a folder in its place" : "not a plain file");
    }
    // Callers take -1 to mean a missing file; other failures throw.
    if (errno == ENOENT) return -1;
    if (const char* damage = DamageOf(errno)) throw DamagedFile(file, damage);
    throw FileError(file, action, errno);
}

void WriteAll(int fd, const std::string& name, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw FileError(name, "cannot write", errno);
        // A write may take fewer bytes than offered: if 4096 of 10000 go out, the loop goes on
        // with the last 5904.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// Owns the temporary file until it has been renamed into place; on any failure it is removed.
class TempFile {
public:
    // The file 'saves/a.dat' gives the template 'saves/.a.dat.tmp.XXXXXX', whose X's mkostemp
    // replaces in name_. It shares the target's folder because a rename cannot cross file systems.
    explicit TempFile(const std::filesystem::path& file)
        : name_((FolderOf(file) / (AtomicFile::TempPrefix(file) + "XXXXXX")).string()) {
        fd_ = mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) throw FileError(file, "cannot create a temporary file to replace", errno);
    }
    ~TempFile() {
        if (fd_ >= 0) close(fd_);
        if (!committed_) unlink(name_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Fill(std::string_view bytes, std::filesystem::perms mode, AtomicFile::Sync sync) {
        // mkostemp creates the file for its owner alone; fchmod sets the exact mode, untouched by
        // the umask, before the first byte is written.
        if (fchmod(fd_, static_cast<mode_t>(mode)) != 0) Fail("cannot set the mode of");
        WriteAll(fd_, name_, bytes);
        if (sync == AtomicFile::Sync::Now && fsync(fd_) != 0) Fail("cannot flush");
        const int fd = fd_;
        // Given up before the close, so that the destructor does not close the same number again
        // when Fail throws.
        fd_ = -1;
        if (close(fd) != 0) Fail("cannot close");
    }

    void RenameOver(const std::filesystem::path& file) {
        if (std::rename(name_.c_str(), file.c_str()) != 0)
            throw FileError(file, "cannot rename the temporary file over", errno);
        // The temporary name is gone now, so the destructor has nothing to unlink.
        committed_ = true;
    }

private:
    [[noreturn]] void Fail(const char* action) { throw FileError(name_, action, errno); }

    std::string name_;
    int fd_ = -1;
    bool committed_ = false;
};

void RemoveStrayTemps(const std::filesystem::path& file) {
    const std::string prefix = AtomicFile::TempPrefix(file);
    std::error_code error;
    // A folder that cannot be opened gives an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), error))
        if (entry.path().filename().string().starts_with(prefix))
            std::filesystem::remove(entry.path(), error);
}

// Flushes a file or folder to the disk and answers the system's reason when it cannot. One no
// longer there (removed, its folder replaced, a link in its place) has nothing of ours to flush.
int Flush(const std::filesystem::path& place) {
    const int fd = open(place.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? 0 : errno;
    const int result = fsync(fd);
    // close may overwrite errno, so the reason is taken first.
    const int reason = errno;
    close(fd);
    return result == 0 ? 0 : reason;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& file) {
    const auto folder = FolderOf(file);
    if (const int reason = Flush(folder)) throw FileError(folder, "cannot flush the folder", reason);
}

}  // namespace

std::string AtomicFile::TempPrefix(const std::filesystem::path& file) {
    // Appended piecewise: GCC 12 misreports "." + string as an overlapping copy (-Wrestrict).
    std::string prefix(1, '.');
    prefix += file.filename().string();
    prefix += ".tmp.";
    return prefix;
}

void AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes,
                       std::filesystem::perms mode, Sync sync) {
    // Must come before TempFile, whose own file has the same prefix and would be removed too.
    RemoveStrayTemps(file);
    TempFile temp(file);
    temp.Fill(bytes, mode, sync);
    temp.RenameOver(file);
    // A throw from here leaves the new content in place already; only its durability is in doubt.
    if (sync == Sync::Now) SyncFolder(file);
}

void AtomicFile::MakeDurable(const std::vector<std::filesystem::path>& files) {
    std::optional<FileError> first;
    std::set<std::filesystem::path> folders;
    for (const auto& file : files) {
        for (const auto& place : {file, FolderOf(file)}) {
            // Two files in one folder flush it once: the second insert finds it there.
            if (place != file && !folders.insert(place).second) continue;
            if (const int reason = Flush(place); reason != 0 && !first)
                first.emplace(place, place == file ? "cannot flush" : "cannot flush the folder", reason);
        }
    }
    if (first) throw *first;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
    const int fd = OpenOwn(file, O_RDONLY, "cannot open");
    // A file of no bytes gives an empty string instead, so callers can tell it from a missing one.
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int reason = errno;
            close(fd);
            throw FileError(file, "cannot read", reason);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return content;
}

void AtomicFile::Append(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = OpenOwn(file, O_WRONLY | O_APPEND | O_CREAT, "cannot open to append to");
    try {
        WriteAll(fd, file.string(), bytes);
    } catch (...) {
        // Nothing else owns the descriptor, so it is closed before the error goes on.
        close(fd);
        throw;
    }
    if (close(fd) != 0) throw FileError(file, "cannot close", errno);
}

bool AtomicFile::Exists(const std::filesystem::path& file) {
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(file, error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw FileError(file, "cannot look up", error);
    return exists;
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    if (std::rename(file.c_str(), aside.c_str()) == 0) return aside;
    // The first failure is the one reported, even when the second attempt fails for another
    // reason.
    const int reason = errno;
    // An older one that a rename cannot replace (a folder, or a file where a folder goes) is
    // given up for the newer.
    std::error_code ignored;
    // ENOENT skips the removal, so a missing file does not cost the older copy.
    if (reason != ENOENT && std::filesystem::remove_all(aside, ignored) > 0 &&
        std::rename(file.c_str(), aside.c_str()) == 0)
        return aside;
    throw FileError(file, "cannot keep aside", reason);
}

bool AtomicFile::Quarantine(const std::filesystem::path& file, std::string_view fault,
                            std::string_view consequence) {
    std::string aside;
    bool kept = false;
    try {
        aside = "kept aside as '" + KeepAside(file).string() + "'";
        // Reached only when KeepAside returned, so a failed move answers false.
        kept = true;
    } catch (const FileError& e) {
        aside = std::string("not kept aside: ") + e.what();
    }
    spdlog::warn("'{}' is unreadable ({}); {}; {}", file.string(), fault, aside, consequence);
    return kept;
}

}  // namespace rt
