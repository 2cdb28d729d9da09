/*
 * Decodes UTF-8 in one pass: the lead byte gives the length, the continuation bytes add six bits
 * each, and the result is checked before it is stored. Malformed input never stops the loop, since
 * each round consumes at least one byte.
 */
#include "platform/ui/text/Utf8.hpp"

namespace rt::ui {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: E2 82 AC starts as 2, then becomes 0x82 and
        // 0x20AC.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        int taken = 1;
        for (; taken < length; ++taken) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]);
            if ((next & 0xC0) != 0x80) break;
            cp = (cp << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        const bool invalid = taken < length || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(invalid ? kReplacement : cp);
        // A byte that broke the sequence is not consumed, so E2 41 42 gives U+FFFD, A, B.
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

}  // namespace rt::ui
