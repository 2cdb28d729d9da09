#pragma once
// Program settings: authored defaults overlaid by the player's settings.json. Values are read by
// dotted key ("window.width"); the player's value counts only when it has the expected type,
// else the default applies. A malformed settings.json, or a folder or link in its place, is
// reported once (by line and column, never its text: it may hold the digest keys), kept aside
// as settings.json.corrupt, and the defaults apply.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

class Settings {
public:
    // Throws std::runtime_error naming the file when the defaults are missing or malformed.
    Settings(const std::filesystem::path& defaultsFile, std::filesystem::path userFile);
    // The content folder's settings.default.json under the data folder's settings.json.
    static Settings FromDataFolder();

    // The fallback applies when neither file holds the key with the right type.
    int GetInt(std::string_view key, int fallback) const;
    double GetFloat(std::string_view key, double fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key, std::string fallback) const;

    // Changes the player's value; Save writes the player's file, crash-safe.
    void Set(std::string_view key, nlohmann::json value);
    void Save() const;

private:
    template <typename Accept>
    const nlohmann::json* Pick(std::string_view key, Accept accept) const;

    nlohmann::json defaults_;
    nlohmann::json user_ = nlohmann::json::object();
    std::filesystem::path userFile_;
};

}  // namespace rt
