#pragma once
// The one SQLite database file both preference stores keep their tables in. Every change commits
// on its own in WAL mode with full synchronous writes, so a value is on disk once set.
#include "platform/store/SqlStatement.hpp"
#include "platform/store/StoreError.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;

namespace rt {

class PrefsDatabase {
public:
    // Opens or creates the file and checks it. One that is not a database or fails the check,
    // or a folder or link in its place or in that of its -wal or -shm, is reported once, kept
    // aside as NAME.corrupt (with NAME-wal.corrupt and NAME-shm.corrupt) and made anew, empty.
    // Throws StoreError when the file cannot be opened or made at all.
    explicit PrefsDatabase(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Fixed SQL only (schema and pragmas); values go through Prepare and its bound parameters.
    void Exec(const char* sql);
    SqlStatement Prepare(std::string_view sql);

    // For statements once the game runs: a read that fails (a full disk, a page damaged since
    // the start) gives the fallback, a change that fails is tried once more; the failure is
    // logged once, never thrown at the frame.
    template <typename T, typename Read>
    T ReadOr(T fallback, Read read) const {
        try {
            return read();
        } catch (const StoreError& e) {
            Report(e);
            return fallback;
        }
    }
    template <typename Change>
    void Write(Change change) {
        try {
            change();
        } catch (const StoreError&) {
            try {
                change();
            } catch (const StoreError& e) {
                Report(e);
            }
        }
    }

private:
    // Why the file cannot be used (left open: it is set aside before it is closed), or nothing
    // once it is open and has passed its check.
    std::optional<std::string> Open();
    void Close();
    void SetAside(const std::string& fault);
    void Report(const StoreError& e) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace rt
