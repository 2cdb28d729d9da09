#pragma once
// Authenticated encryption of small values with AES-256-GCM. A sealed value is the random 96-bit
// nonce, the ciphertext and the 128-bit tag; the associated data is bound but not stored.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class AesGcm {
public:
    using Key = std::array<std::uint8_t, 32>;

    static std::vector<std::uint8_t> Seal(const Key& key, std::string_view associated,
                                          std::string_view plain);
    // The plain bytes, or nothing when the sealed value or its associated data was altered.
    static std::optional<std::string> Open(const Key& key, std::string_view associated,
                                           std::span<const std::uint8_t> sealed);
};

}  // namespace rt
