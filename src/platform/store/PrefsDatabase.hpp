#pragma once
// The one SQLite database file both preference stores keep their tables in, in WAL mode. Every
// change commits on its own (or with the others of its Transaction) before the call returns, so
// a value once set survives the program being killed. The log is flushed to the disk at SQLite's
// checkpoints, not at every change, which keeps a frame that stores a few values from waiting
// for the disk: a power cut may take the last changes back, but never damages the file.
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

    // Changes made while one is alive commit together when the outermost one ends, so a reader,
    // or a start after a kill, finds all of them or none. One that ends by an exception takes
    // its changes back.
    class Transaction {
    public:
        explicit Transaction(PrefsDatabase& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PrefsDatabase& db_;
        int exceptions_;
    };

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
    int depth_ = 0;         // transactions alive
    bool begun_ = false;    // the outermost one began (a failed BEGIN leaves each change on its own)
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace rt
