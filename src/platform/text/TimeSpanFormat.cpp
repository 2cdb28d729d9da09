/*
 * Writes a span of seconds through a custom format. The seconds become whole ticks once, at
 * construction, and the fields are then computed with integer arithmetic from that count. Write
 * takes a run of one repeated letter as a single field whose length sets its width. Each handler
 * either moves i_ past what it read or throws, which is what brings the loop to its end.
 */
#include "platform/text/TimeSpanFormat.hpp"

#include "platform/text/FormatError.hpp"

#include <cmath>
#include <cstdint>

namespace rt {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;  // the 100 ns ticks of a .NET time span
constexpr double kTickLimit = 9.223372036854775808e18;  // 2^63: a span counts its ticks in 64 bits

// As there, a span that is not a number or does not fit in its ticks is refused.
std::int64_t Ticks(double seconds) {
    if (std::isnan(seconds)) throw FormatError("a time span of NaN seconds");
    const double ticks = std::fabs(seconds * static_cast<double>(kTicksPerSecond));
    // Checked before llround, whose result is unspecified when it does not fit. The limit itself
    // is one too many for a signed 64-bit count, and infinity is refused here too.
    if (ticks >= kTickLimit) throw FormatError("a time span too long for 64-bit ticks");
    return std::llround(ticks);
}

std::string Padded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string Quote(char c) {
    std::string text(1, '\'');
    text.push_back(c);
    text.push_back('\'');
    return text;
}

class SpanWriter {
public:
    SpanWriter(double seconds, std::string_view format)
        : ticks_(Ticks(seconds)), format_(format) {}

    std::string Write() {
        while (i_ < format_.size()) {
            const char c = format_[i_];
            const std::size_t run = Run(c);
            switch (c) {
                // Days have no remainder taken, unlike the smaller fields: 25 hours give 1 day and
                // 1 hour. Eight letters suffice, as 64-bit ticks hold at most 10,675,199 days.
                case 'd': Field(ticks_ / (86400 * kTicksPerSecond), run, 8); break;
                case 'h': Field(ticks_ / (3600 * kTicksPerSecond) % 24, run, 2); break;
                case 'm': Field(ticks_ / (60 * kTicksPerSecond) % 60, run, 2); break;
                case 's': Field(ticks_ / kTicksPerSecond % 60, run, 2); break;
                case 'f':
                case 'F': Fraction(run, c == 'F'); break;
                case '\\': Escaped(); break;
                case '\'':
                case '"': Quoted(c); break;
                default: Fail(Quote(c) + " must be escaped or quoted");
            }
        }
        return out_;
    }

private:
    std::size_t Run(char c) const {
        std::size_t n = 0;
        while (i_ + n < format_.size() && format_[i_ + n] == c) ++n;
        return n;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError(what + " in time-span format '" + std::string(format_) + "'");
    }
    void Field(std::int64_t value, std::size_t run, std::size_t longest) {
        if (run > longest) Fail(std::string("too many ") + Quote(format_[i_]));
        // The run is a minimum width: a single h still writes 12 in full.
        out_ += Padded(value, run);
        i_ += run;
    }
    void Fraction(std::size_t run, bool trimZeros) {
        if (run > 7) Fail("more than seven fraction digits");
        // Padding to seven digits first keeps the leading zeros: 0.05 s is 500000 ticks, or
        // 0500000, and ff takes 05. Further digits are cut, not rounded.
        std::string digits = Padded(ticks_ % kTicksPerSecond, 7).substr(0, run);
        // When only zeros are left the search gives npos, and npos + 1 wraps to 0, so the whole
        // fraction is erased.
        if (trimZeros) digits.erase(digits.find_last_not_of('0') + 1);
        out_ += digits;
        i_ += run;
    }
    void Escaped() {
        if (i_ + 1 >= format_.size()) Fail("'\\' at the end");
        out_ += format_[i_ + 1];
        i_ += 2;
    }
    void Quoted(char quote) {
        // Only the same kind of quote closes the text, so the other kind and backslashes inside
        // are copied as they are.
        const std::size_t close = format_.find(quote, i_ + 1);
        if (close == std::string_view::npos) Fail("unclosed quote");
        out_.append(format_.substr(i_ + 1, close - i_ - 1));
        i_ = close + 1;
    }

    std::int64_t ticks_;
    std::string_view format_;
    std::size_t i_ = 0;
    std::string out_;
};

}  // namespace

std::string FormatTimeSpan(double seconds, std::string_view format) { return SpanWriter(seconds, format).Write(); }

}  // namespace rt
