/*
 * Stores each preference in the clear with a digest and the number of the list key used for it. A
 * setter writes the value, then Seal picks a list key at random and stores the digest and the
 * number. A getter reads the value back, turns it into text in the same way, and Verified compares
 * a fresh digest with the stored one; a mismatch gives the caller's fallback. The keys are loaded
 * from the settings by Init, or at the first digest if Init has not run.
 */
#include "core/EncryptedPlayerPrefs.hpp"

#include "platform/files/Md5.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/store/Settings.hpp"
#include "platform/time/Random.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <charconv>
#include <optional>

namespace {

// Both suffixes are part of stored entry names: with another text here, values saved earlier would
// no longer find their check and would read as the fallback.
constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kUsedKeySuffix = "_used_key";

struct DigestKeys {
    std::string privateKey;
    std::array<std::string, EncryptedPlayerPrefs::kListKeyCount> listKeys;
};

// Empty until Init has run, which is how CurrentKeys knows that it still has to load them.
std::optional<DigestKeys>& Keys() {
    static std::optional<DigestKeys> keys;
    return keys;
}

// A missing key is named, its value never shown.
std::string ReadKey(const rt::Settings& settings, const std::string& name) {
    std::string value = settings.GetString(name, {});
    if (value.empty()) spdlog::error("setting '{}' is missing: protected preferences use an empty key", name);
    return value;
}

const DigestKeys& CurrentKeys() {
    if (!Keys()) EncryptedPlayerPrefs::Init();
    return *Keys();
}

std::string Suffixed(std::string_view key, std::string_view suffix) {
    std::string name(key);
    name += suffix;
    return name;
}

rt::PlainPrefs& Plain() { return rt::Prefs::Plain(); }

}  // namespace

void EncryptedPlayerPrefs::Init() {
    const rt::Settings settings = rt::Settings::FromDataFolder();
    DigestKeys keys;
    keys.privateKey = ReadKey(settings, "digest.privateKey");
    for (int i = 0; i < kListKeyCount; ++i) keys.listKeys[i] = ReadKey(settings, "digest.key" + std::to_string(i));
    // The keys are put in place only once all have been read. Calling Init again replaces them,
    // and values sealed with different keys then read as the fallback.
    Keys() = std::move(keys);
}

std::string EncryptedPlayerPrefs::ValueText(int value) { return std::to_string(value); }

// The shortest form that reads back as the same float, so 0.1f becomes "0.1". It does not depend
// on the locale, and 32 characters are enough for any float, so the result's error code is not
// looked at.
std::string EncryptedPlayerPrefs::ValueText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// For the int 42 and list key 3 the digested text is "int_", the private key, "_", list key 3 and
// "_42". The type name is part of it, so a value sealed as an int does not verify as a string.
// Changing the order or the separators would make every stored check fail. The list key must be 0
// to 4, as it indexes the array unchecked.
std::string EncryptedPlayerPrefs::Digest(std::string_view typeName, int listKey, std::string_view valueText) {
    const DigestKeys& keys = CurrentKeys();
    std::string material(typeName);
    material += '_';
    material += keys.privateKey;
    material += '_';
    material += keys.listKeys[static_cast<std::size_t>(listKey)];
    material += '_';
    material += valueText;
    return rt::Md5::HexDigest(material);
}

void EncryptedPlayerPrefs::Seal(std::string_view key, std::string_view typeName, std::string_view valueText) {
    const int listKey = rt::Random::Range(0, kListKeyCount);
    Plain().SetString(Suffixed(key, kCheckSuffix), Digest(typeName, listKey, valueText));
    Plain().SetInt(Suffixed(key, kUsedKeySuffix), listKey);
}

bool EncryptedPlayerPrefs::Verified(std::string_view key, std::string_view typeName, std::string_view valueText) {
    const std::string check = Suffixed(key, kCheckSuffix);
    // A value without a check is refused, which is also how a key that was never set ends up as
    // the fallback.
    if (!Plain().HasKey(check)) return false;
    const int listKey = Plain().GetInt(Suffixed(key, kUsedKeySuffix), 0);
    // An index edited out of the list's range is tampering like any other.
    if (listKey < 0 || listKey >= kListKeyCount) return false;
    return Plain().GetString(check) == Digest(typeName, listKey, valueText);
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
    // Held to the end of the function, so the value and the two entries written by Seal go in as
    // one change.
    const auto together = Plain().Together();
    Plain().SetInt(key, value);
    Seal(key, "int", ValueText(value));
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
    const auto together = Plain().Together();
    Plain().SetFloat(key, value);
    Seal(key, "float", ValueText(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    const auto together = Plain().Together();
    Plain().SetString(key, value);
    Seal(key, "string", value);
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int fallback) {
    // The plain read gets 0 and not the fallback, as this value only serves to be checked; the
    // fallback comes in when the check fails.
    const int value = Plain().GetInt(key, 0);
    return Verified(key, "int", ValueText(value)) ? value : fallback;
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float fallback) {
    const float value = Plain().GetFloat(key, 0.0f);
    return Verified(key, "float", ValueText(value)) ? value : fallback;
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string fallback) {
    std::string value = Plain().GetString(key);
    return Verified(key, "string", value) ? value : fallback;
}

// True here does not promise that a getter returns the stored value, as its check may still fail.
bool EncryptedPlayerPrefs::HasKey(std::string_view key) { return Plain().HasKey(key); }

void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
    const auto together = Plain().Together();
    Plain().DeleteKey(key);
    Plain().DeleteKey(Suffixed(key, kCheckSuffix));
    Plain().DeleteKey(Suffixed(key, kUsedKeySuffix));
}
