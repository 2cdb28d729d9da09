#pragma once
// The plain preference store: int, float and text values by key, in the clear. A key holds one
// value of one type; setting another type replaces it, and reading it as another type gives the
// default. The game's digest layer sits on top of this store.
#include "platform/store/PrefsDatabase.hpp"

#include <string>
#include <string_view>

namespace rt {

class PlainPrefs {
public:
    explicit PlainPrefs(PrefsDatabase& db);

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // The changes made while the result is alive commit as one.
    PrefsDatabase::Transaction Together() { return PrefsDatabase::Transaction(db_); }

private:
    SqlStatement Store(std::string_view key);
    // A prepared lookup that has stepped onto the key's row when there is one.
    SqlStatement Find(std::string_view key) const;

    PrefsDatabase& db_;
};

}  // namespace rt
