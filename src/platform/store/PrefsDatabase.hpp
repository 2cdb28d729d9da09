#pragma once
// The one SQLite database file both preference stores keep their tables in. Every change commits
// on its own in WAL mode with full synchronous writes, so a value is on disk once set.
#include "platform/store/SqlStatement.hpp"
#include "platform/store/StoreError.hpp"

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace rt {

class PrefsDatabase {
public:
    // Opens or creates the file; throws StoreError when that fails.
    explicit PrefsDatabase(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Fixed SQL only (schema and pragmas); values go through Prepare and its bound parameters.
    void Exec(const char* sql);
    SqlStatement Prepare(std::string_view sql);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace rt
