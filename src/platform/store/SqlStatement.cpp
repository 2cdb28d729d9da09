/*
 * Carries one SQLite statement from preparing to finalizing and turns failing result codes into
 * StoreError. Callers prepare, bind, call Step and read the columns of the current row before
 * stepping again. The connection is only borrowed: it must stay open for as long as the statement
 * lives, since Check also takes the message and file name from it.
 */
#include "platform/store/SqlStatement.hpp"

#include "platform/store/StoreError.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace rt {

bool SqlStatement::IsDamage(int result) {
    // Extended codes keep the primary one in their low byte: 267 & 0xFF is 11, SQLITE_CORRUPT.
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed because a string_view need not end in a zero byte. If this throws, the
    // destructor does not run, but a failed prepare leaves no statement to finalize.
    Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr),
          "prepare");
}

// The source is left with null, which finalize accepts, so the statement is finalized once.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

SqlStatement& SqlStatement::BindInt(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value), "bind");
    return *this;
}

SqlStatement& SqlStatement::BindFloat(int index, double value) {
    Check(sqlite3_bind_double(statement_, index, value), "bind");
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer may go
// before Step.
SqlStatement& SqlStatement::BindText(int index, std::string_view value) {
    // SQLite binds a null pointer as NULL; an empty text or blob must stay a value.
    Check(sqlite3_bind_text64(statement_, index, value.data() ? value.data() : "", value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8),
          "bind");
    return *this;
}

SqlStatement& SqlStatement::BindBlob(int index, std::span<const std::uint8_t> value) {
    // Only lends an address to an empty span; with length 0 its byte is not read.
    static constexpr std::uint8_t kNone = 0;
    Check(sqlite3_bind_blob64(statement_, index, value.data() ? value.data() : &kNone, value.size(),
                              SQLITE_TRANSIENT),
          "bind");
    return *this;
}

bool SqlStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Anything but a row or the end is an error, so Check throws here and the return after it is
    // not reached.
    Check(result, "run");
    return false;
}

void SqlStatement::Run() {
    // Goes on to the end, since a statement has finished its work only when Step returns false;
    // any rows are passed over.
    while (Step()) {
    }
}

SqlStatement::Type SqlStatement::ColumnType(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER: return Type::Integer;
        case SQLITE_FLOAT: return Type::Float;
        case SQLITE_TEXT: return Type::Text;
        case SQLITE_BLOB: return Type::Blob;
        default: return Type::Null;
    }
}

std::int64_t SqlStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqlStatement::ColumnFloat(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqlStatement::ColumnText(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // Asked for after the text, because fetching it may convert the value and change its size.
    // Using the size also keeps zero bytes inside the text.
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

std::vector<std::uint8_t> SqlStatement::ColumnBlob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    // SQLite gives null for an empty blob as well as for NULL, so both become an empty vector;
    // ColumnType tells them apart.
    return data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

void SqlStatement::Check(int result, const char* action) const {
    if (result == SQLITE_OK) return;
    // The name can be null, which must not reach the formatter.
    const char* file = sqlite3_db_filename(db_, "main");
    throw StoreError(fmt::format("preferences database '{}': cannot {} a statement: {}",
                                 file ? file : "", action, sqlite3_errmsg(db_)),
                     IsDamage(sqlite3_errcode(db_)));
}

}  // namespace rt
