#pragma once
// One prepared SQLite statement. Values always go in through bound parameters.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

class SqlStatement {
public:
    enum class Type { Integer, Float, Text, Blob, Null };

    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&&) = delete;

    // Parameters count from 1, as in the SQL text (?1, ?2, ...).
    SqlStatement& BindInt(int index, std::int64_t value);
    SqlStatement& BindFloat(int index, double value);
    SqlStatement& BindText(int index, std::string_view value);
    SqlStatement& BindBlob(int index, std::span<const std::uint8_t> value);

    // Runs to the next row; false once the statement is done. Throws StoreError on failure.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    // Columns count from 0.
    Type ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnFloat(int column) const;
    std::string ColumnText(int column) const;
    std::vector<std::uint8_t> ColumnBlob(int column) const;

    // Whether an SQLite result code says the file is not a database or is malformed.
    static bool IsDamage(int result);

private:
    void Check(int result, const char* action) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace rt
