#pragma once
// MD5 digests as the digest-protected preferences write them: 32 lower-case hex digits.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

class Md5 {
public:
    static std::string HexDigest(std::span<const std::uint8_t> bytes);
    // Of the UTF-8 bytes of a text.
    static std::string HexDigest(std::string_view text);
};

}  // namespace rt
