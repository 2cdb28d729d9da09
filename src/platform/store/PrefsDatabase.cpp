/*
 * Opens the preferences database, checks it and, when the file is damaged or something else stands
 * in its place, moves it aside and tries once more with a new one. Open returns a reason for the
 * faults that a new file can cure and throws for the rest; the constructor acts on that
 * difference. Later, Exec and Prepare throw StoreError, while Transaction and Report turn failures
 * into log lines. Nested transactions share the depth count and the begun flag kept in the
 * database object, so just the outermost one sends SQL.
 */
#include "platform/store/PrefsDatabase.hpp"

#include "platform/files/AtomicFile.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <exception>

namespace rt {
namespace {

// The database and the two files SQLite keeps beside it in WAL mode.
std::array<std::filesystem::path, 3> Parts(const std::filesystem::path& file) {
    std::filesystem::path wal = file;
    std::filesystem::path shm = file;
    wal += "-wal";
    shm += "-shm";
    // The main file has to stay first: SetAside treats it on its own and loops from the second
    // element.
    return {file, wal, shm};
}

// What stands in a part's place when it is not a plain file, or nothing.
std::optional<std::string> Misplaced(const std::filesystem::path& part) {
    std::error_code error;
    // symlink_status does not follow a link, so a link counts as misplaced even when it leads to a
    // plain file.
    const auto type = std::filesystem::symlink_status(part, error).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular)
        return std::nullopt;
    const char* what = type == std::filesystem::file_type::symlink     ? "a link"
                       : type == std::filesystem::file_type::directory ? "a folder"
                                                                       : "something other than a file";
    return fmt::format("{} in the place of '{}'", what, part.filename().string());
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file) : file_(file) {
    const auto fault = Open();
    if (!fault) return;
    // Set aside while still open: SQLite removes the -wal and -shm of the path it closes.
    SetAside(*fault);
    Close();
    if (const auto again = Open()) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        Close();
        throw StoreError(fmt::format("preferences database '{}': cannot be made anew: {}", file_.string(), *again));
    }
}

PrefsDatabase::~PrefsDatabase() { Close(); }

std::optional<std::string> PrefsDatabase::Open() {
    // Looked at before SQLite touches the path. When this returns a fault, db_ is still null and
    // the Close that follows has nothing to do.
    for (const auto& part : Parts(file_))
        if (auto misplaced = Misplaced(part)) return misplaced;
    const int result = sqlite3_open_v2(file_.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (result != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // without one only the code's general text is left.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        if (SqlStatement::IsDamage(result)) return reason;
        Close();
        throw StoreError(fmt::format("preferences database '{}': cannot open: {}", file_.string(), reason));
    }
    try {
        // The timeout goes first, so that the statements after it wait up to two seconds for a
        // lock held elsewhere. SQLite reads the file lazily: one that is not a database often
        // fails here and not in the open call.
        Exec("PRAGMA busy_timeout = 2000");
        Exec("PRAGMA journal_mode = WAL");
        Exec("PRAGMA synchronous = NORMAL");
        // The check stops at the first problem; a sound file gives the single row "ok".
        SqlStatement check = Prepare("PRAGMA quick_check(1)");
        if (check.Step() && check.ColumnText(0) != "ok") {
            std::string problem = check.ColumnText(0);
            std::replace(problem.begin(), problem.end(), '\n', ' ');
            return "failed its check: " + problem;
        }
    } catch (const StoreError& e) {
        // Damage goes back as a reason with the handle left open for SetAside. Other failures,
        // such as a lock that outlasts the timeout, leave the file where it is.
        if (e.Damaged()) return e.what();
        Close();
        throw;
    }
    return std::nullopt;
}

void PrefsDatabase::Close() {
    // SQLite refuses to close while a statement is not finalized, so each SqlStatement must be
    // gone by now. Null is accepted, which makes a second Close harmless.
    sqlite3_close(db_);
    db_ = nullptr;
}

void PrefsDatabase::SetAside(const std::string& fault) {
    AtomicFile::Quarantine(file_, fault, "the preferences start again from their defaults");
    const auto parts = Parts(file_);
    for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(*part, error))) continue;
        try {
            AtomicFile::KeepAside(*part);
        } catch (const FileError& e) {
            spdlog::warn("preferences database: {}", e.what());
        }
    }
}

void PrefsDatabase::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    // The message belongs to SQLite: it is copied before it is freed, and freed before the throw.
    const std::string reason = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw StoreError(fmt::format("preferences database '{}': {}: {}", file_.string(), sql, reason),
                     SqlStatement::IsDamage(sqlite3_errcode(db_)));
}

SqlStatement PrefsDatabase::Prepare(std::string_view sql) { return SqlStatement(db_, sql); }

// The count of exceptions in flight is kept so that the destructor can tell a new one from one
// already under way: 0 then 1 rolls back, 1 then 1 commits.
PrefsDatabase::Transaction::Transaction(PrefsDatabase& db) : db_(db), exceptions_(std::uncaught_exceptions()) {
    if (db_.depth_++ > 0) return;
    try {
        // IMMEDIATE takes the write lock now, so a conflict shows here and not halfway through the
        // changes.
        db_.Exec("BEGIN IMMEDIATE");
        db_.begun_ = true;
    } catch (const StoreError& e) {
        db_.Report(e);
    }
}

PrefsDatabase::Transaction::~Transaction() {
    // The depth drops even when BEGIN failed, which keeps it in step with the constructor.
    if (--db_.depth_ > 0 || !db_.begun_) return;
    db_.begun_ = false;
    try {
        db_.Exec(std::uncaught_exceptions() > exceptions_ ? "ROLLBACK" : "COMMIT");
    } catch (const StoreError& e) {
        db_.Report(e);
        // A COMMIT that fails can leave the transaction open, and the next BEGIN would then fail
        // too.
        try {
            db_.Exec("ROLLBACK");
        } catch (const StoreError&) {
            // Nothing was left open to take back.
        }
    }
}

void PrefsDatabase::Report(const StoreError& e) const {
    // The message text is the key: the same failure logs once for this object, a different one
    // gets its own line.
    if (reported_.emplace(e.what()).second)
        spdlog::error("{}; reads give their defaults and the change is not kept", e.what());
}

}  // namespace rt
