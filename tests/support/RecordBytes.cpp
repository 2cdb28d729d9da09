/*
 * Encode sets a text between a fixed prefix and an end byte, with its length in groups of seven
 * bits in front of it. Decode undoes this and gives nothing when the prefix, the length or the end
 * byte does not fit.
 */
#include "support/RecordBytes.hpp"

#include <fstream>
#include <iterator>

namespace record_bytes {
namespace {

// The fixed 22 bytes in front of the length, little-endian as in the table.
const unsigned char kPrefix[] = {
    0x00,                    // header record
    0x01, 0x00, 0x00, 0x00,  // root object id 1
    0xFF, 0xFF, 0xFF, 0xFF,  // header id -1
    0x01, 0x00, 0x00, 0x00,  // major version 1
    0x00, 0x00, 0x00, 0x00,  // minor version 0
    0x06,                    // string object record
    0x01, 0x00, 0x00, 0x00,  // object id 1
};
constexpr unsigned char kEnd = 0x0B;

}  // namespace

std::string Encode(const std::string& text) {
    std::string out(reinterpret_cast<const char*>(kPrefix), sizeof kPrefix);
    unsigned long n = text.size();
    // The lowest group goes first, with 128 added while more follow: 300 gives 44 + 128 = 172,
    // then 2. An empty text still writes one length byte, 0.
    do {
        unsigned char byte = n % 128;
        n /= 128;
        if (n != 0) byte += 128;
        out += static_cast<char>(byte);
    } while (n != 0);
    return out + text + static_cast<char>(kEnd);
}

std::optional<std::string> Decode(const std::string& bytes) {
    // Even an empty text needs a length byte and the end byte: 22 + 2 = 24 bytes.
    if (bytes.size() < sizeof kPrefix + 2) return std::nullopt;
    if (bytes.compare(0, sizeof kPrefix, reinterpret_cast<const char*>(kPrefix), sizeof kPrefix) != 0) return std::nullopt;
    std::size_t at = sizeof kPrefix;
    unsigned long length = 0;
    // Bytes 172 and 2 give 44 * 1 + 2 * 128 = 300; a byte below 128 is the last.
    for (unsigned long scale = 1; at < bytes.size(); scale *= 128) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        length += (byte % 128) * scale;
        if (byte < 128) break;
    }
    // The text and the end byte must fill the rest exactly, so cut off or extra bytes are refused.
    if (at + length + 1 != bytes.size() || static_cast<unsigned char>(bytes.back()) != kEnd) return std::nullopt;
    return bytes.substr(at, length);
}

// A missing file reads as an empty string, which Decode refuses.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace record_bytes
