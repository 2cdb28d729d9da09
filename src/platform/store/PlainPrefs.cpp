/*
 * Keeps typed values in one SQLite table, a row per key. Setters run inside the database's Write
 * and getters inside its ReadOr, which is handed the caller's default. Store and Find only prepare
 * a statement and bind the key; the calling method adds the value or steps to the row.
 */
#include "platform/store/PlainPrefs.hpp"

namespace rt {

// The value column has no declared type, so SQLite keeps each value's own type unconverted.
PlainPrefs::PlainPrefs(PrefsDatabase& db) : db_(db) {
    db_.Exec("CREATE TABLE IF NOT EXISTS plain_prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
}

SqlStatement PlainPrefs::Store(std::string_view key) {
    // The key is the primary key, so a second set replaces the row, and the type of the old value
    // goes with it.
    SqlStatement statement = db_.Prepare("INSERT OR REPLACE INTO plain_prefs (key, value) VALUES (?1, ?2)");
    statement.BindText(1, key);
    return statement;
}

void PlainPrefs::SetInt(std::string_view key, int value) {
    // The statement is a temporary that ends with this expression, while Write is still running.
    db_.Write([&] { Store(key).BindInt(2, value).Run(); });
}

void PlainPrefs::SetFloat(std::string_view key, float value) {
    db_.Write([&] { Store(key).BindFloat(2, value).Run(); });
}

void PlainPrefs::SetString(std::string_view key, std::string_view value) {
    db_.Write([&] { Store(key).BindText(2, value).Run(); });
}

// Returns the statement not yet stepped: the caller's first Step tells whether the key exists.
SqlStatement PlainPrefs::Find(std::string_view key) const {
    SqlStatement statement = db_.Prepare("SELECT value FROM plain_prefs WHERE key = ?1");
    statement.BindText(1, key);
    return statement;
}

int PlainPrefs::GetInt(std::string_view key, int fallback) const {
    return db_.ReadOr(fallback, [&] {
        SqlStatement found = Find(key);
        // Step has to come first, as there is no column to inspect without a row. The type check
        // stops SQLite from converting: a stored text "12" gives the fallback, not 12.
        if (!found.Step() || found.ColumnType(0) != SqlStatement::Type::Integer) return fallback;
        return static_cast<int>(found.ColumnInt(0));
    });
}

float PlainPrefs::GetFloat(std::string_view key, float fallback) const {
    return db_.ReadOr(fallback, [&] {
        SqlStatement found = Find(key);
        if (!found.Step() || found.ColumnType(0) != SqlStatement::Type::Float) return fallback;
        return static_cast<float>(found.ColumnFloat(0));
    });
}

std::string PlainPrefs::GetString(std::string_view key, std::string fallback) const {
    return db_.ReadOr(fallback, [&] {
        SqlStatement found = Find(key);
        if (!found.Step() || found.ColumnType(0) != SqlStatement::Type::Text) return fallback;
        return found.ColumnText(0);
    });
}

bool PlainPrefs::HasKey(std::string_view key) const {
    // Looks for the row only, so a value of any type counts.
    return db_.ReadOr(false, [&] { return Find(key).Step(); });
}

void PlainPrefs::DeleteKey(std::string_view key) {
    db_.Write([&] { db_.Prepare("DELETE FROM plain_prefs WHERE key = ?1").BindText(1, key).Run(); });
}

void PlainPrefs::DeleteAll() {
    db_.Write([&] { db_.Exec("DELETE FROM plain_prefs"); });
}

}  // namespace rt
