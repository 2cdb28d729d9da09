#include "platform/store/PrefsDatabase.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

namespace rt {

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file) {
    const int result = sqlite3_open_v2(file.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        sqlite3_close(db_);
        throw StoreError(fmt::format("preferences database '{}': cannot open: {}", file.string(), reason));
    }
    try {
        Exec("PRAGMA busy_timeout = 2000");
        Exec("PRAGMA journal_mode = WAL");
        Exec("PRAGMA synchronous = FULL");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

PrefsDatabase::~PrefsDatabase() { sqlite3_close(db_); }

void PrefsDatabase::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    const std::string reason = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw StoreError(fmt::format("preferences database '{}': {}: {}",
                                 sqlite3_db_filename(db_, "main"), sql, reason));
}

SqlStatement PrefsDatabase::Prepare(std::string_view sql) { return SqlStatement(db_, sql); }

}  // namespace rt
