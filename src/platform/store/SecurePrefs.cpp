/*
 * Keeps int, float and text values as sealed blobs, one table row to a key. A setter turns its
 * value into bytes, and Put adds a kind byte in front, seals the whole with the key name and
 * stores it. A getter goes the other way through Payload, Open and Sealed, where a failure at any
 * step gives nothing and so the caller's fallback. After the constructor's CREATE TABLE, which may
 * throw, database errors are reported through ReadOr and Write.
 */
#include "platform/store/SecurePrefs.hpp"

#include "platform/store/InstallKey.hpp"

#include <spdlog/spdlog.h>

#include <bit>
#include <cstdint>

namespace rt {
namespace {

// Lowest byte first whatever the machine's byte order: 258 (0x00000102) becomes 02 01 00 00.
std::string FourBytes(std::uint32_t bits) {
    std::string bytes(4, '\0');
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
    return bytes;
}

std::optional<std::uint32_t> FromFourBytes(const std::optional<std::string>& bytes) {
    if (!bytes || bytes->size() != 4) return std::nullopt;
    std::uint32_t bits = 0;
    // The step through uint8_t matters where char is signed: 0xFF would otherwise widen to
    // 0xFFFFFFFF and overwrite the higher bytes.
    for (int k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>((*bytes)[k])) << (8 * k);
    return bits;
}

}  // namespace

SecurePrefs::SecurePrefs(PrefsDatabase& db, const std::filesystem::path& keyFile) : db_(db) {
    db_.Exec("CREATE TABLE IF NOT EXISTS secure_prefs (key TEXT PRIMARY KEY NOT NULL, sealed BLOB NOT NULL)");
    const InstallKey::Loaded loaded = InstallKey::LoadOrMake(keyFile);
    key_ = loaded.key;
    if (!loaded.made) return;
    // Rows matter only after a new key was made. A count that fails reads as 0 and leaves the
    // table alone.
    const auto stored = db_.ReadOr<std::int64_t>(0, [&] {
        SqlStatement count = db_.Prepare("SELECT count(*) FROM secure_prefs");
        // A count without grouping gives exactly one row, so the result of Step needs no test.
        count.Step();
        return count.ColumnInt(0);
    });
    if (stored == 0) return;
    // Values sealed under the old key can never be opened again: they go, so that they do not
    // warn at every start.
    db_.Write([&] { db_.Exec("DELETE FROM secure_prefs"); });
    if (!loaded.keptAside)
        spdlog::warn("secure store: made a new key in '{}'; the {} values stored under the old key "
                     "now read as absent",
                     keyFile.string(), stored);
}

void SecurePrefs::Put(std::string_view key, Kind kind, std::string_view payload) {
    // The kind is sealed together with the payload, so it cannot be changed apart from it. An int
    // takes 5 bytes here: 'i' and its four.
    std::string plain(1, static_cast<char>(kind));
    plain.append(payload);
    // Write may run this twice, so the statement is prepared and the value sealed anew inside it.
    db_.Write([&] {
        db_.Prepare("INSERT OR REPLACE INTO secure_prefs (key, sealed) VALUES (?1, ?2)")
            .BindText(1, key)
            .BindBlob(2, AesGcm::Seal(key_, key, plain))
            .Run();
    });
    // The key has a new value, so a later failure to authenticate is worth a fresh warning.
    if (const auto it = reported_.find(key); it != reported_.end()) reported_.erase(it);
}

std::optional<std::vector<std::uint8_t>> SecurePrefs::Sealed(std::string_view key) const {
    // A failed read and a missing row both come out as nothing; the failed one is reported.
    return db_.ReadOr<std::optional<std::vector<std::uint8_t>>>(std::nullopt, [&] {
        SqlStatement found = db_.Prepare("SELECT sealed FROM secure_prefs WHERE key = ?1");
        found.BindText(1, key);
        return found.Step() ? std::optional(found.ColumnBlob(0)) : std::nullopt;
    });
}

std::optional<std::string> SecurePrefs::Open(std::string_view key) const {
    const auto sealed = Sealed(key);
    if (!sealed) return std::nullopt;
    auto plain = AesGcm::Open(key_, key, *sealed);
    // Put always seals at least the kind byte, so an empty plaintext is refused as well. Payload
    // relies on this when it calls front().
    if (!plain || plain->empty()) {
        // The key name is ours to log; the value, sealed or not, never is.
        if (reported_.emplace(key).second)
            spdlog::warn("secure store: the value of '{}' failed to authenticate and reads as absent", key);
        return std::nullopt;
    }
    return plain;
}

std::optional<std::string> SecurePrefs::Payload(std::string_view key, Kind kind) const {
    auto plain = Open(key);
    // Another kind reads as absent without a warning: after SetInt, GetFloat on the same key gives
    // its fallback.
    if (!plain || plain->front() != static_cast<char>(kind)) return std::nullopt;
    // For an empty text this is an empty string, still a value, so GetString returns it and not
    // the fallback.
    return plain->substr(1);
}

void SecurePrefs::SetInt(std::string_view key, int value) {
    // A negative value wraps to its 32-bit pattern, -1 to FF FF FF FF, and GetInt casts it back.
    Put(key, Kind::Int, FourBytes(static_cast<std::uint32_t>(value)));
}

void SecurePrefs::SetFloat(std::string_view key, float value) {
    // The bit pattern is stored, so the float comes back exactly, with no rounding through text.
    Put(key, Kind::Float, FourBytes(std::bit_cast<std::uint32_t>(value)));
}

void SecurePrefs::SetString(std::string_view key, std::string_view value) { Put(key, Kind::Text, value); }

int SecurePrefs::GetInt(std::string_view key, int fallback) const {
    const auto bits = FromFourBytes(Payload(key, Kind::Int));
    return bits ? static_cast<int>(*bits) : fallback;
}

float SecurePrefs::GetFloat(std::string_view key, float fallback) const {
    const auto bits = FromFourBytes(Payload(key, Kind::Float));
    return bits ? std::bit_cast<float>(*bits) : fallback;
}

std::string SecurePrefs::GetString(std::string_view key, std::string fallback) const {
    auto payload = Payload(key, Kind::Text);
    return payload ? std::move(*payload) : std::move(fallback);
}

// Looks at no kind: a getter of another type may still give its fallback for a key reported here.
bool SecurePrefs::HasKey(std::string_view key) const { return Open(key).has_value(); }

bool SecurePrefs::IsStored(std::string_view key) const { return Sealed(key).has_value(); }

}  // namespace rt
