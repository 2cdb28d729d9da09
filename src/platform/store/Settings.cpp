/*
 * Answers settings lookups from two JSON trees, the defaults and the player's file laid over them.
 * The constructor reads both once: defaults that are missing or do not parse throw, while an
 * unusable player's file counts as an empty object. The typed getters go through Pick, which asks
 * the player's tree first and takes the first value that passes the getter's test. Set changes
 * only the player's tree in memory; nothing reaches the disk before Save.
 */
#include "platform/store/Settings.hpp"

#include "platform/files/AtomicFile.hpp"
#include "platform/files/DamagedFile.hpp"
#include "platform/files/DataFolder.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace rt {
namespace {

using nlohmann::json;

json Parse(const std::string& text) {
    // Comments are allowed in both files, but the parsed tree does not hold them, so Save writes
    // the player's file without them. Syntax errors must throw, as the callers take the position
    // from the exception.
    return json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// The value at a dotted key, or nullptr when some step is missing or not an object.
const json* Find(const json& root, std::string_view key) {
    const json* at = &root;
    // For "window.width", the first dot is at 6, so "window" is looked up and start becomes 7; no
    // dot follows, so dot is 12, "width" is looked up and start 13 ends the loop. The <= keeps an
    // empty last step: "window." asks for a member with an empty name.
    for (size_t start = 0; start <= key.size();) {
        const size_t dot = std::min(key.find('.', start), key.size());
        if (!at->is_object()) return nullptr;
        const auto it = at->find(std::string(key.substr(start, dot - start)));
        if (it == at->end()) return nullptr;
        at = &*it;
        start = dot + 1;
    }
    return at;
}

// Where a parse error stopped, never the text there: settings hold the digest keys.
std::string SyntaxFault(const std::string& text, const json::parse_error& e) {
    // e.byte counts the characters read, the offending one (or the end) last.
    const std::size_t before = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t at = 0; at < before; ++at) {
        column = text[at] == '\n' ? 1 : column + 1;
        line += text[at] == '\n';
    }
    return fmt::format("parse error at line {}, column {}", line, column);
}

// A damaged file is moved aside; after any other file error it stays in place and only a warning
// is logged. Either way the caller gets nothing.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& file) {
    try {
        return AtomicFile::Read(file);
    } catch (const DamagedFile& e) {
        AtomicFile::Quarantine(file, e.fault(), "the default settings apply");
    } catch (const FileError& e) {
        spdlog::warn("settings: {}; the default settings apply", e.what());
    }
    return std::nullopt;
}

json ReadUserFile(const std::filesystem::path& file) {
    const auto text = ReadOrSetAside(file);
    if (!text) return json::object();
    std::string fault;
    try {
        json parsed = Parse(*text);
        // Valid JSON such as [1, 2] is turned down too, because keys can only be looked up in an
        // object.
        if (parsed.is_object()) return parsed;
        fault = "the top level is not an object";
    } catch (const json::parse_error& e) {
        fault = SyntaxFault(*text, e);
    }
    AtomicFile::Quarantine(file, fault, "the default settings apply");
    return json::object();
}

}  // namespace

Settings::Settings(const std::filesystem::path& defaultsFile, std::filesystem::path userFile)
    : userFile_(std::move(userFile)) {
    const auto text = AtomicFile::Read(defaultsFile);
    if (!text) throw std::runtime_error("settings defaults '" + defaultsFile.string() + "' are missing");
    try {
        defaults_ = Parse(*text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error("settings defaults '" + defaultsFile.string() + "': " + SyntaxFault(*text, e));
    }
    // Read last, so that a throw over the defaults leaves the player's file untouched.
    user_ = ReadUserFile(userFile_);
}

Settings Settings::FromDataFolder() {
    return Settings(std::filesystem::path(KESTRUNE_CONTENT_DIR) / "settings.default.json",
                    DataFolder::Path() / "settings.json");
}

// The pointer leads into one of the two trees, so it must be used before the next Set. With "wide"
// as the player's window.width and 1280 in the defaults, GetInt's test refuses the text and 1280
// is picked.
template <typename Accept>
const json* Settings::Pick(std::string_view key, Accept accept) const {
    for (const json* root : {&user_, &defaults_})
        if (const json* value = Find(*root, key); value && accept(*value)) return value;
    return nullptr;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const json* value = Pick(key, [](const json& v) {
        // The parser stores whole numbers from zero up as unsigned and negative ones as signed.
        // The unsigned case goes first because is_number_integer is true for both, and a huge
        // value read as int64 could turn negative. 3000000000 is refused, and so is 3.0, which is
        // not an integer to the parser.
        if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
        if (!v.is_number_integer()) return false;
        const auto n = v.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    });
    return value ? value->get<int>() : fallback;
}

double Settings::GetFloat(std::string_view key, double fallback) const {
    // Whole numbers pass as well: 2 reads as 2.0.
    const json* value = Pick(key, [](const json& v) { return v.is_number(); });
    return value ? value->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const json* value = Pick(key, [](const json& v) { return v.is_boolean(); });
    return value ? value->get<bool>() : fallback;
}

std::string Settings::GetString(std::string_view key, std::string fallback) const {
    const json* value = Pick(key, [](const json& v) { return v.is_string(); });
    return value ? value->get<std::string>() : fallback;
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    json* at = &user_;
    for (size_t start = 0;;) {
        const size_t dot = key.find('.', start);
        // Replaces whatever stands in the way, including the null that the step before may have
        // just created: setting window.width to 800 over {"window": 5} gives {"window": {"width":
        // 800}}.
        if (!at->is_object()) *at = json::object();
        // At the last step dot is npos, and the oversized length makes substr take the rest of the
        // key.
        json& next = (*at)[std::string(key.substr(start, dot - start))];
        if (dot == std::string_view::npos) {
            next = std::move(value);
            return;
        }
        at = &next;
        start = dot + 1;
    }
}

// Only the player's tree is written, so keys never set there keep following the defaults. Text
// that is not valid UTF-8 makes dump throw before the file is touched.
void Settings::Save() const { AtomicFile::Write(userFile_, user_.dump(2) + "\n"); }

}  // namespace rt
