/*
 * Pins down the byte format of a string record and the way its reader refuses anything else.
 * Expected messages are put together from hand-written hex: a fixed 22-byte head, a length prefix,
 * the UTF-8 text and one end byte. One table checks encoding and decoding against such messages, a
 * second damages a single part at a time and looks for the matching complaint, and a last test
 * feeds the reader random and mutated bytes.
 */
#include "platform/files/StringRecord.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Reads two hex digits per byte and skips spaces only between pairs. It must stay above the
// constants below, which call it during static initialisation and are themselves built in the
// order they are written.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') { ++i; continue; }
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// Header record, root id 1, header id -1, version 1.0, string record 6, object id 1.
const std::string kHead = FromHex("00 01000000 FFFFFFFF 01000000 00000000 06 01000000");
const std::string kEnd = FromHex("0B");

struct Golden {
    const char* name;
    std::string text;
    // Given by hand as hex, so that the prefix is checked against fixed bytes and not against a
    // second implementation of the same rule.
    std::string lengthPrefix;
};

void PrintTo(const Golden& c, std::ostream* out) { *out << c.name; }

class StringRecordGolden : public testing::TestWithParam<Golden> {};

TEST_P(StringRecordGolden, EncodesByteForByteAndDecodesBack) {
    const Golden& g = GetParam();
    const std::string expected = kHead + FromHex(g.lengthPrefix) + g.text + kEnd;
    EXPECT_EQ(rt::StringRecord::Encode(g.text), expected);
    EXPECT_EQ(rt::StringRecord::Decode(expected), g.text);
}

// Lengths sit on the edges of the prefix, which stores seven bits per byte, lowest group first,
// with the high bit set while more bytes follow. 127 fits in 7F, 128 becomes 80 01 (0 + 1 * 128),
// and 16384 becomes 80 80 01 (1 * 128 * 128).
INSTANTIATE_TEST_SUITE_P(
    Texts, StringRecordGolden,
    testing::Values(Golden{"Empty", "", "00"}, Golden{"ThreeZeros", "0/0/0", "05"},
                    Golden{"Longest1BytePrefix", std::string(127, '7'), "7F"},
                    Golden{"Shortest2BytePrefix", std::string(128, '8'), "80 01"},
                    Golden{"ThreeBytePrefix", std::string(16384, 'x'), "80 80 01"},
                    // Four syllables of three bytes each: the prefix counts bytes, not letters.
                    Golden{"HangulAndCjk", "\xED\x95\x9C\xEA\xB8\x80\xE6\xBC\xA2\xE5\xAD\x97", "0C"}),
    [](const auto& info) { return info.param.name; });

TEST(StringRecord, WholeFilesOfShortTextsAreTheseBytes) {
    EXPECT_EQ(rt::StringRecord::Encode(""),
              FromHex("00 01000000 FFFFFFFF 01000000 00000000 06 01000000 00 0B"));
    EXPECT_EQ(rt::StringRecord::Encode("0/0/0"),
              FromHex("00 01000000 FFFFFFFF 01000000 00000000 06 01000000 05 302F302F30 0B"));
}

struct Broken {
    const char* name;
    std::string bytes;
    // Only a part of the message, matched as a substring, so the wording around it may change.
    const char* complaint;
};

void PrintTo(const Broken& c, std::ostream* out) { *out << c.name; }

class StringRecordBroken : public testing::TestWithParam<Broken> {};

TEST_P(StringRecordBroken, IsRefusedWithAClearError) {
    const Broken& b = GetParam();
    try {
        const std::string text = rt::StringRecord::Decode(b.bytes);
        // Reached only when Decode returns. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "accepted, giving \"" << text << "\"";
    } catch (const rt::RecordError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr(b.complaint));
    }
}

const std::string kAbc = kHead + FromHex("03") + "abc";

// The cuts follow the layout of the head: type at byte 0, root id at 1, header id at 5, major
// version at 9, minor version at 13, record type at 17, object id at 18. Keeping 10 bytes thus
// leaves one byte of the major version. In LengthPastEnd, 5 bytes are announced but only "abc" and
// the end byte remain, hence 4. The prefix FF FF FF FF 07 is 2147483647, the largest 32-bit signed
// length, and a last byte of 08 goes past it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StringRecordBroken,
    testing::Values(
        Broken{"Empty", "", "header record is missing"},
        Broken{"CutInHeader", kHead.substr(0, 10), "major version is missing"},
        Broken{"WrongHeaderType", FromHex("01") + kHead.substr(1) + FromHex("00") + kEnd, "record type 1"},
        Broken{"WrongRootId", FromHex("00 02000000") + kHead.substr(5) + FromHex("00") + kEnd, "root object id is 2"},
        Broken{"WrongHeaderId", FromHex("00 01000000 00000000") + kHead.substr(9) + FromHex("00") + kEnd,
               "header id is 0"},
        Broken{"WrongMajorVersion", FromHex("00 01000000 FFFFFFFF 02000000") + kHead.substr(13) + FromHex("00") + kEnd,
               "major version is 2"},
        Broken{"WrongRecordType", kHead.substr(0, 17) + FromHex("07 01000000 00") + kEnd, "record type 7"},
        Broken{"WrongObjectId", kHead.substr(0, 17) + FromHex("06 02000000 00") + kEnd, "string object id is 2"},
        Broken{"CutInLengthPrefix", kHead + FromHex("80"), "text length is missing"},
        Broken{"SixBytePrefix", kHead + FromHex("80 80 80 80 80 00") + kEnd, "longer than 5 bytes"},
        Broken{"PrefixPastInt32", kHead + FromHex("FF FF FF FF 08") + kEnd, "longer than 5 bytes"},
        Broken{"LengthPastEnd", kHead + FromHex("05") + "abc" + kEnd, "text length 5 exceeds the 4 bytes"},
        Broken{"HugeLength", kHead + FromHex("FF FF FF FF 07") + "abc" + kEnd, "exceeds"},
        Broken{"MissingEndRecord", kAbc, "end record is missing"},
        Broken{"WrongEndRecord", kAbc + FromHex("0C"), "record type 12"},
        Broken{"TrailingBytes", kAbc + kEnd + "x", "1 stray bytes"},
        Broken{"BadUtf8", kHead + FromHex("02 C328") + kEnd, "not valid UTF-8"},
        Broken{"OverlongUtf8", kHead + FromHex("02 C0AF") + kEnd, "not valid UTF-8"},
        Broken{"Utf8Surrogate", kHead + FromHex("03 EDA080") + kEnd, "not valid UTF-8"},
        Broken{"CutUtf8", kHead + FromHex("02 E695") + kEnd, "not valid UTF-8"}),
    [](const auto& info) { return info.param.name; });

TEST(StringRecord, RefusesToWriteWhatItCouldNotRead) {
    // The byte FF occurs nowhere in valid UTF-8, so the writer has to refuse the text just as the
    // reader would.
    EXPECT_THROW(rt::StringRecord::Encode("\xFF"), rt::RecordError);
}

// Random and mutated inputs either decode to a text that encodes to an equal or shorter message,
// or are refused with RecordError; nothing else escapes.
TEST(StringRecord, ArbitraryBytesNeverCrashTheReader) {
    // A fixed seed makes a failing round repeat on the same standard library.
    std::mt19937 random(20240611);
    const std::string valid = rt::StringRecord::Encode("0/-1/0/0/-1");
    std::uniform_int_distribution<int> byte(0, 255);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes = valid;
        if (round % 2 == 0) {
            // Even rounds are pure noise of 0 to 48 bytes, on both sides of the 35 bytes of the
            // valid message.
            bytes.resize(std::uniform_int_distribution<size_t>(0, 48)(random));
            for (char& c : bytes) c = static_cast<char>(byte(random));
        } else {
            // Odd rounds overwrite one to three bytes of the valid message: round 1 gives 2, round
            // 3 gives 1, round 5 gives 3. The same position may be hit twice.
            const int flips = 1 + round % 3;
            for (int k = 0; k < flips; ++k)
                bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random)] =
                    static_cast<char>(byte(random));
        }
        try {
            const std::string text = rt::StringRecord::Decode(bytes);
            // Not an equality, because a reader that takes a padded prefix such as 85 00 for
            // length 5 would see it written back as plain 05.
            EXPECT_LE(rt::StringRecord::Encode(text).size(), bytes.size());
            ++accepted;
        } catch (const rt::RecordError&) {
        }
    }
    // Mutations inside the text keep the message valid, so the accepting path ran too.
    EXPECT_GT(accepted, 0);
}

}  // namespace
