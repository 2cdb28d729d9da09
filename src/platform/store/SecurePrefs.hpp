#pragma once
// The tamper-resistant preference store: int, float and text values by key, each encrypted and
// authenticated under the install key with its key name bound in. A value that was edited,
// moved to another key or sealed under an older key reads as absent, and a warning says so.
// When the key file is lost or damaged and a new key made, the values sealed under the old one
// are dropped with a single warning.
#include "platform/store/AesGcm.hpp"
#include "platform/store/PrefsDatabase.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace rt {

class SecurePrefs {
public:
    SecurePrefs(PrefsDatabase& db, const std::filesystem::path& keyFile);

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    // True only for a value that authenticates.
    bool HasKey(std::string_view key) const;
    // True for any value stored under the key, whether it authenticates or not: together with
    // HasKey this tells a value that was tampered with from one never stored.
    bool IsStored(std::string_view key) const;

private:
    enum class Kind : char { Int = 'i', Float = 'f', Text = 's' };

    void Put(std::string_view key, Kind kind, std::string_view payload);
    // The kind byte and payload of an authentic value.
    std::optional<std::string> Open(std::string_view key) const;
    std::optional<std::vector<std::uint8_t>> Sealed(std::string_view key) const;
    std::optional<std::string> Payload(std::string_view key, Kind kind) const;

    PrefsDatabase& db_;
    AesGcm::Key key_;
    // Keys already warned about, so a value read every frame warns once.
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace rt
