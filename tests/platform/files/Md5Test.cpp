/*
 * Compares hex digests with known MD5 values, first for plain text and then for input that a C
 * string could not carry or that is not ASCII.
 */
#include "platform/files/Md5.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(Md5, MatchesTheRfc1321TestSuite) {
    const struct { const char* text; const char* digest; } kCases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : kCases) EXPECT_EQ(rt::Md5::HexDigest(std::string_view(c.text)), c.digest) << c.text;
}

TEST(Md5, DigestsRawBytesAndUtf8Text) {
    // The zero in the middle must count as data: the digest covers all three bytes, not just the
    // first.
    const std::vector<std::uint8_t> bytes{'a', 0, 'b'};
    EXPECT_EQ(rt::Md5::HexDigest(bytes), "70350f6027bce3713f6b76473084309b");
    // Hashes the three UTF-8 bytes of the syllable as they stand.
    EXPECT_EQ(rt::Md5::HexDigest(std::string_view("\xED\x95\x9C")), "f7ad7dea32e2e9f801a2e8472e4089a5");  // "한"
}
