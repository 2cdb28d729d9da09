/*
 * Expands a composite template in one pass from left to right. The main loop copies plain
 * characters, folds doubled braces into one and hands a single opening brace to Item, which parses
 * the item, asks its argument for text and pads it. The steps share the cursor i_ and the output
 * out_, and whoever consumes text must move the cursor on. Errors report the cursor, so it is set
 * back to the start of the bad part before some of them are thrown.
 */
#include "platform/text/Format.hpp"

#include <charconv>
#include <cstdlib>

namespace rt {

namespace {

// Wider padding is a mistake in the template, not a column.
constexpr int kWidestAlignment = 10'000;

class CompositeReader {
public:
    CompositeReader(std::string_view composite, std::span<const FormatArg> args) : text_(composite), args_(args) {}

    std::string Read() {
        while (i_ < text_.size()) {
            const char c = text_[i_];
            if (c == '{' && Peek(1) == '{') Literal('{');
            else if (c == '}' && Peek(1) == '}') Literal('}');
            else if (c == '{') Item();
            else if (c == '}') Fail("'}' without its '{' (write '}}' for a brace)");
            else Literal(c, 1);
        }
        return out_;
    }

private:
    // Gives NUL past the end, so callers can test for a character without a bounds check of their
    // own.
    char Peek(std::size_t ahead) const { return i_ + ahead < text_.size() ? text_[i_ + ahead] : '\0'; }
    void Literal(char c, std::size_t width = 2) {
        out_ += c;
        i_ += width;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError(what + " at " + std::to_string(i_) + " of '" + std::string(text_) + "'");
    }
    void SkipSpaces() {
        while (i_ < text_.size() && text_[i_] == ' ') ++i_;
    }
    int Integer(bool allowSign) {
        const std::size_t start = i_;
        if (allowSign && Peek(0) == '-') ++i_;
        while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9') ++i_;
        int value = 0;
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + i_, value);
        // An empty run, a lone minus and a number too large for int all fail here.
        if (error != std::errc() || end != text_.data() + i_) {
            i_ = start;
            Fail("bad format item");
        }
        return value;
    }

    // {index[,alignment][:format]}
    void Item() {
        const std::size_t open = i_++;
        const int index = Integer(false);
        SkipSpaces();
        int alignment = 0;
        if (Peek(0) == ',') {
            ++i_;
            SkipSpaces();
            alignment = Integer(true);
            // The limit also keeps std::abs in Pad away from the smallest int, whose absolute
            // value does not fit.
            if (alignment > kWidestAlignment || alignment < -kWidestAlignment)
                Fail("alignment wider than " + std::to_string(kWidestAlignment));
            SkipSpaces();
        }
        std::string_view format;
        if (Peek(0) == ':') {
            // Either brace ends the format text, so a format cannot contain one; an opening brace
            // then fails the check for the closing one below.
            const std::size_t start = ++i_;
            while (i_ < text_.size() && text_[i_] != '}' && text_[i_] != '{') ++i_;
            format = text_.substr(start, i_ - start);
        }
        if (Peek(0) != '}') {
            // Must be read before the cursor goes back to the opening brace, or an unclosed item
            // would look like a malformed one.
            const bool ended = i_ >= text_.size();
            i_ = open;
            Fail(ended ? "format item not closed" : "bad format item");
        }
        ++i_;
        // Integer(false) accepts no sign, so the index cannot be negative and the upper bound is
        // enough.
        if (index >= static_cast<int>(args_.size())) {
            i_ = open;
            Fail("format item {" + std::to_string(index) + "} has no argument (" + std::to_string(args_.size()) +
                 " given)");
        }
        Pad(args_[static_cast<std::size_t>(index)].ToText(format), alignment);
    }

    // Alignment counts characters, not bytes, so Chinese texts line up too.
    void Pad(const std::string& text, int alignment) {
        std::size_t characters = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a three-byte
        // Chinese character counts once and gets three spaces at alignment 4.
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        const std::string padding(width > characters ? width - characters : 0, ' ');
        // A negative alignment puts the text on the left: "ab" at -5 is followed by three spaces.
        out_ += alignment < 0 ? text + padding : padding + text;
    }

    std::string_view text_;
    std::span<const FormatArg> args_;
    std::size_t i_ = 0;
    std::string out_;
};

}  // namespace

std::string FormatComposite(std::string_view composite, std::span<const FormatArg> args) {
    return CompositeReader(composite, args).Read();
}

}  // namespace rt
