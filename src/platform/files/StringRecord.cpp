/*
 * Wraps one UTF-8 text in a fixed binary frame and takes it out again. Encode checks the text and
 * appends the fields in order; Decode walks the same order with a Reader, whose single position
 * moves forward with each read, and demands the same constants. A mismatch, truncation or leftover
 * byte throws RecordError, and what goes wrong while decoding is reported with its byte offset.
 */
#include "platform/files/StringRecord.hpp"

#include <fmt/format.h>

#include <cstdint>

namespace rt {
namespace {

constexpr std::uint8_t kHeaderRecord = 0;
constexpr std::uint8_t kStringRecord = 6;
constexpr std::uint8_t kEndRecord = 11;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kObjectId = 1;
// Seven bits a byte: four bytes carry 28 bits, so a 31-bit length needs a fifth.
constexpr int kMaxPrefixBytes = 5;

void PutInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void PutLength(std::string& out, std::uint32_t length) {
    // Low seven bits first, with the top bit set while more follow: 300 is written as AC 02, and a
    // length below 128 as one byte.
    while (length >= 0x80) {
        out.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
}

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) { ++i; continue; }
        // C0 and C1 could only start overlong forms, and F5 upwards only points past U+10FFFF, so
        // neither is accepted as a lead.
        if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; point = lead & 0x1F; }
        else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; point = lead & 0x0F; }
        else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; point = lead & 0x07; }
        else return false;
        // The lead byte counts too: with extra = 2, three bytes must be left.
        if (text.size() - i <= static_cast<size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // E2 82 AC builds 0x2, then 0x82, then 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // E0 80 80 yields 0, below the 0x800 a three-byte form must reach, and is refused as
        // overlong.
        if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Walks a message front to back; every read checks that the bytes are there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }

    std::int32_t Int32(const char* what) {
        Need(4, what);
        std::uint32_t bits = 0;
        // Each char goes through uint8_t first, since a negative one would otherwise spread its
        // sign over the higher bytes.
        for (int k = 0; k < 4; ++k)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[at_ + k])) << (8 * k);
        at_ += 4;
        return static_cast<std::int32_t>(bits);
    }

    void Expect(std::int32_t expected, const char* what) {
        // Kept before the read so that the error names the field's first byte.
        const size_t start = at_;
        const std::int32_t value = Int32(what);
        if (value != expected) Fail(start, fmt::format("{} is {}, expected {}", what, value, expected));
    }

    void ExpectRecord(std::uint8_t expected, const char* what) {
        const size_t start = at_;
        const std::uint8_t type = Byte(what);
        if (type != expected)
            Fail(start, fmt::format("record type {} where the {} (type {}) belongs", type, what, expected));
    }

    size_t Length() {
        const size_t start = at_;
        std::uint32_t length = 0;
        for (int k = 0; k < kMaxPrefixBytes; ++k) {
            const std::uint8_t part = Byte("text length");
            // The fifth byte may only carry the top bits of a non-negative 32-bit count.
            if (k == kMaxPrefixBytes - 1 && part > 0x07)
                Fail(start, "text length prefix is longer than 5 bytes or exceeds 2^31 - 1");
            // For AC 02 this gives 0x2C, then adds 2 << 7, which makes 300.
            length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * k);
            if ((part & 0x80) == 0) break;
        }
        // Checked here because Take does not check; past this point the count fits the bytes left.
        if (length > Remaining())
            Fail(start, fmt::format("text length {} exceeds the {} bytes that follow", length, Remaining()));
        return length;
    }

    std::string_view Take(size_t count) {
        const std::string_view part = bytes_.substr(at_, count);
        at_ += count;
        return part;
    }

    size_t Offset() const { return at_; }
    size_t Remaining() const { return bytes_.size() - at_; }

    [[noreturn]] static void Fail(size_t offset, const std::string& message) {
        throw RecordError(fmt::format("save record at byte {}: {}", offset, message));
    }

private:
    void Need(size_t count, const char* what) {
        if (Remaining() < count) Fail(at_, fmt::format("truncated: the {} is missing", what));
    }

    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace

std::string StringRecord::Encode(std::string_view text) {
    // Refuse what Decode would refuse, so a save never writes a file it cannot read back.
    if (!IsUtf8(text)) throw RecordError("save record: text is not valid UTF-8");
    if (text.size() > 0x7FFFFFFF) throw RecordError("save record: text longer than 2^31 - 1 bytes");
    std::string out;
    // At most 28 bytes surround the text: 17 of header, 5 of string record type and id, 5 of
    // length and 1 of end.
    out.reserve(text.size() + 28);
    out.push_back(static_cast<char>(kHeaderRecord));
    PutInt32(out, kRootId);
    PutInt32(out, kHeaderId);
    PutInt32(out, kMajorVersion);
    PutInt32(out, kMinorVersion);
    out.push_back(static_cast<char>(kStringRecord));
    PutInt32(out, kObjectId);
    // The cast loses nothing after the size check above.
    PutLength(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
    out.push_back(static_cast<char>(kEndRecord));
    return out;
}

std::string StringRecord::Decode(std::string_view bytes) {
    Reader in(bytes);
    in.ExpectRecord(kHeaderRecord, "header record");
    in.Expect(kRootId, "root object id");
    in.Expect(kHeaderId, "header id");
    in.Expect(kMajorVersion, "major version");
    in.Expect(kMinorVersion, "minor version");
    in.ExpectRecord(kStringRecord, "string record");
    in.Expect(kObjectId, "string object id");
    const size_t length = in.Length();
    const size_t textStart = in.Offset();
    const std::string_view text = in.Take(length);
    if (!IsUtf8(text)) Reader::Fail(textStart, "text is not valid UTF-8");
    in.ExpectRecord(kEndRecord, "end record");
    if (in.Remaining() != 0)
        Reader::Fail(in.Offset(), fmt::format("{} stray bytes after the end record", in.Remaining()));
    // The view points into the caller's bytes, so the text is copied out.
    return std::string(text);
}

}  // namespace rt
