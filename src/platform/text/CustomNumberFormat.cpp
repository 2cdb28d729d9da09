/*
 * Writes a decimal number by a picture such as "#,##0.00", with up to three sections parted by ';'
 * for positive, negative and zero. FormatCustomNumber picks the section, ReadPicture scans it for
 * places, grouping and scale, the number is scaled and rounded to fit, and PictureWriter walks the
 * same section again to write digits and text. The two walks must agree on what is a literal, a
 * place or an exponent, or digits land in the wrong places.
 */
#include "platform/text/CustomNumberFormat.hpp"

#include <algorithm>
#include <climits>
#include <vector>

namespace rt {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// substr stops at the end of the format, so a sequence cut short there simply does not match.
bool PerMilleAt(std::string_view format, std::size_t i) { return format.substr(i, kPerMille.size()) == kPerMille; }

// Skips a quoted literal or an escaped character starting at format[i - 1]; returns whether it did.
bool SkipLiteral(std::string_view format, std::size_t& i) {
    const char c = format[i - 1];
    if (c == '\'' || c == '"') {
        // Only the same quote closes a literal, and an unclosed one runs to the end of the format.
        while (i < format.size() && format[i++] != c) {}
        return true;
    }
    if (c == '\\') {
        if (i < format.size()) ++i;
        return true;
    }
    return false;
}

// An exponent needs a zero right after the letter or after its sign: "E0" and "e+00" count, while
// "E+" stays text.
bool ExponentAt(std::string_view format, std::size_t i) {
    if (i < format.size() && format[i] == '0') return true;
    return i + 1 < format.size() && (format[i] == '+' || format[i] == '-') && format[i + 1] == '0';
}

// Where section 0, 1 or 2 starts. A missing or empty section falls back to the first.
std::size_t FindSection(std::string_view format, int section) {
    std::size_t i = 0;
    while (section > 0 && i < format.size()) {
        const char c = format[i++];
        if (SkipLiteral(format, i) || c != ';') continue;
        // In "0.0;(0.0);zero", section 1 starts at 4 and section 2 at 10. In "0;;z", section 1 is
        // empty and gives 0, while section 2 gives 3.
        if (--section == 0) return i < format.size() && format[i] != ';' ? i : 0;
    }
    return 0;
}

// What a section asks for, read before any digit is written.
struct Picture {
    int digitCount = 0;     // '0' and '#' places
    int decimalPos = -1;    // places before the decimal point
    // Places before the first '0', and up to and including the last one: "#0.0#" gives firstZero
    // 1, lastZero 3, decimalPos 2 and digitCount 4.
    int firstZero = INT_MAX;
    int lastZero = 0;
    bool grouped = false;
    bool scientific = false;
    int scaleAdjust = 0;    // powers of ten added by '%' and per mille, removed by ',' before the point
};

Picture ReadPicture(std::string_view format, std::size_t start) {
    Picture p;
    // The place count at the last comma, whose meaning depends on what follows. In "#,##0" it is 1
    // and the point falls at 4, so the comma groups. In "0,," the second comma takes 3 off the
    // scale and the end of the scan another 3, so 1234567 shows as 1.
    int commaPos = -1;
    for (std::size_t i = start; i < format.size() && format[i] != ';';) {
        const char c = format[i++];
        if (SkipLiteral(format, i)) continue;
        switch (c) {
            case '#': ++p.digitCount; break;
            case '0':
                p.firstZero = std::min(p.firstZero, p.digitCount);
                p.lastZero = ++p.digitCount;
                break;
            case '.':
                if (p.decimalPos < 0) p.decimalPos = p.digitCount;
                break;
            case ',':
                // Commas before the first place or after the point have no effect.
                if (p.digitCount == 0 || p.decimalPos >= 0) break;
                if (commaPos == p.digitCount) {
                    p.scaleAdjust -= 3;
                    break;
                }
                if (commaPos >= 0) p.grouped = true;
                commaPos = p.digitCount;
                break;
            case '%': p.scaleAdjust += 2; break;
            case 'E':
            case 'e':
                if (!ExponentAt(format, i)) break;
                while (++i < format.size() && format[i] == '0') {}
                p.scientific = true;
                break;
            default:
                // The index moves on by one byte only; the sign's other two bytes then match
                // nothing, so the 3 is added once.
                if (PerMilleAt(format, i - 1)) p.scaleAdjust += 3;
                break;
        }
    }
    if (p.decimalPos < 0) p.decimalPos = p.digitCount;
    if (commaPos >= 0) {
        if (commaPos == p.decimalPos) p.scaleAdjust -= 3;
        else p.grouped = true;
    }
    return p;
}

// Writes the digits of a section into its picture, left to right.
class PictureWriter {
public:
    PictureWriter(const DecimalNumber& n, const Picture& p, std::string_view format)
        : n_(n), p_(p), format_(format) {
        // Both are now counted from the point: firstZero_ is how many places before it must show,
        // lastZero_ is zero or minus the places after it that must. "#0.0#" gives 1 and -1.
        firstZero_ = p.firstZero < p.decimalPos ? p.decimalPos - p.firstZero : 0;
        lastZero_ = p.lastZero > p.decimalPos ? p.decimalPos - p.lastZero : 0;
        // digitPos_ is the number of digits left before the point. overflow_ above 0 counts digits
        // without a place, below 0 places without a digit: 5 in "000" starts with 3 and -2. An
        // exponent absorbs the difference, so scientific pictures start level.
        digitPos_ = p.scientific ? p.decimalPos : std::max(n.scale, p.decimalPos);
        overflow_ = p.scientific ? 0 : n.scale - p.decimalPos;
        if (p.grouped) PlaceGroupSeparators();
    }

    std::string Write(std::size_t start);

private:
    void PlaceGroupSeparators() {
        // The digits the number has before the point, or fewer than firstZero_ when zeros will pad
        // it. Seven digits give separators at 3 and 6.
        const int written = digitPos_ + std::min(overflow_, 0);
        for (int size = 3; std::max(firstZero_, written) > size; size += 3) separators_.push_back(size);
    }
    bool MoreDigits() const { return next_ < static_cast<int>(n_.digits.size()); }
    char NextDigit() { return n_.digits[static_cast<std::size_t>(next_++)]; }
    void Digit(char c) {
        out_ += c;
        // digitPos_ still counts the digit just written. In 1234567 it is 7 after the "1" and
        // matches 6 + 1, then 4 after the second comma's digit and matches 3 + 1, giving
        // 1,234,567.
        if (p_.grouped && digitPos_ > 1 && !separators_.empty() && digitPos_ == separators_.back() + 1) {
            out_ += ',';
            separators_.pop_back();
        }
    }
    void Place();
    void Point();
    void Exponent(char letter, std::size_t& i);

    // Held by reference: number and picture must outlive the writer, which FormatCustomNumber uses
    // within a single expression.
    const DecimalNumber& n_;
    const Picture& p_;
    std::string_view format_;
    int firstZero_, lastZero_, digitPos_, overflow_;
    std::vector<int> separators_;  // a ',' goes where this many digits remain before the point; largest last
    int next_ = 0;
    // Turned off once the exponent is written, so a later 'E' is copied as text.
    bool scientific_ = p_.scientific;
    bool pointWritten_ = false;
    std::string out_;
};

std::string PictureWriter::Write(std::size_t start) {
    for (std::size_t i = start; i < format_.size() && format_[i] != ';';) {
        const char c = format_[i++];
        // The point is included for pictures with no place before it: 12.5 in ".00" writes 12
        // here, then ".50". In "0", 12345 writes 1234 here and leaves the 5 to Place.
        if (overflow_ > 0 && (c == '#' || c == '0' || c == '.')) {
            // The integer part has more digits than places: the first place takes them all.
            for (; overflow_ > 0; --overflow_, --digitPos_) Digit(MoreDigits() ? NextDigit() : '0');
        }
        switch (c) {
            case '#':
            case '0': Place(); break;
            case '.': Point(); break;
            // ReadPicture has already turned commas into grouping or scale.
            case ',': break;
            case '\'':
            case '"':
                while (i < format_.size() && format_[i] != c) out_ += format_[i++];
                if (i < format_.size()) ++i;
                break;
            case '\\':
                if (i < format_.size()) out_ += format_[i++];
                break;
            case 'E':
            case 'e': Exponent(c, i); break;
            default: out_ += c; break;
        }
    }
    return out_;
}

// A place the number does not reach stays blank unless a '0' stands at or before it: 5 gives "005"
// in "000" but "5" in "##0". Once the digits run out, zeros go on up to the point and then to the
// last '0' place, so 1.5 in "0.00#" gives "1.50".
void PictureWriter::Place() {
    char c = '\0';
    if (overflow_ < 0) {
        ++overflow_;
        if (digitPos_ <= firstZero_) c = '0';
    } else if (MoreDigits()) {
        c = NextDigit();
    } else if (digitPos_ > lastZero_) {
        c = '0';
    }
    if (c) Digit(c);
    --digitPos_;
}

void PictureWriter::Point() {
    // The point is written once, and only when something must follow it: 3 in "0.##" gives "3",
    // not "3.".
    if (digitPos_ != 0 || pointWritten_) return;
    if (lastZero_ < 0 || (p_.decimalPos < p_.digitCount && MoreDigits())) {
        out_ += '.';
        pointWritten_ = true;
    }
}

void PictureWriter::Exponent(char letter, std::size_t& i) {
    out_ += letter;
    if (!scientific_) {
        // A letter of the text: copy it with any sign and zeros after it.
        if (i < format_.size() && (format_[i] == '+' || format_[i] == '-')) out_ += format_[i++];
        while (i < format_.size() && format_[i] == '0') out_ += format_[i++];
        return;
    }
    if (!ExponentAt(format_, i)) return;
    const bool plus = format_[i] == '+';
    if (format_[i] != '0') ++i;
    int minDigits = 0;
    for (; i < format_.size() && format_[i] == '0'; ++i) ++minDigits;
    // What the places before the point do not cover: 12345 in "0.00E+00" has scale 5 and one such
    // place, so the exponent is 4 and the text "1.23E+04". A '-' in the picture shows a sign only
    // for negative exponents.
    const int exponent = n_.IsZero() ? 0 : n_.scale - p_.decimalPos;
    if (exponent < 0) out_ += '-';
    else if (plus) out_ += '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    // Zeros pad the exponent to the picture's width, at most 10; a longer exponent is not cut.
    if (static_cast<int>(digits.size()) < std::min(minDigits, 10))
        digits.insert(0, static_cast<std::size_t>(std::min(minDigits, 10)) - digits.size(), '0');
    out_ += digits;
    scientific_ = false;
}

}  // namespace

std::string FormatCustomNumber(DecimalNumber number, std::string_view format) {
    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    Picture picture = ReadPicture(format, section);
    if (!number.IsZero()) {
        // Scaling comes before rounding, so that the digits shown decide the rounding: 0.256 in
        // "0%" moves from scale 0 to 2, keeps 2 + 1 - 1 = 2 digits and gives "26%".
        number.scale += picture.scaleAdjust;
        number.Round(picture.scientific ? picture.digitCount
                                        : number.scale + picture.digitCount - picture.decimalPos);
        if (number.IsZero() && FindSection(format, 2) != section) {
            // Rounded away to nothing: the zero section speaks for it.
            section = FindSection(format, 2);
            picture = ReadPicture(format, section);
        }
    }
    std::string text = PictureWriter(number, picture, format).Write(section);
    // A negative section of its own has to supply its sign: -5 gives "(5)" in "0;(0)", but "-5" in
    // "0", where the first section serves for both.
    if (number.negative && section == 0 && (number.scale != 0 || !text.empty())) text.insert(text.begin(), '-');
    return text;
}

}  // namespace rt
