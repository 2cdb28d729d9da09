/*
 * Writes a number in one of the standard formats chosen by a letter. FormatStandardNumber reads
 * the precision, then hands the value to the writer for that letter. Most writers take decimal
 * digits, round them first and then place point, separators and exponent by the scale, because a
 * carry in rounding can change the scale. D and X work from the integer itself and refuse other
 * values.
 */
#include "platform/text/StandardNumberFormat.hpp"

#include "platform/text/FormatError.hpp"

#include <cctype>
#include <charconv>

namespace rt {

namespace {

constexpr int kMaxPrecision = 99;

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0) out += '-';
    else if (plusSign) out += '+';
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    // Pads the exponent only, so 5 with a minimum of three digits is written 005.
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// The number rounded to `decimals` places, written with at least one integer digit.
std::string Fixed(DecimalNumber n, int decimals, bool grouped) {
    // The scale is the number of integer digits, so adding the decimals gives the significant
    // digits to keep: 1234.567 with two decimals keeps 4 + 2 and becomes 1234.57.
    n.Round(n.scale + decimals);
    std::string out = n.negative ? "-" : "";
    if (n.scale <= 0) out += '0';
    for (int i = 0; i < n.scale; ++i) {
        // A comma goes where the integer digits left are a multiple of three: with scale 7 that is
        // before index 1 and 4, as in 1,234,567.
        if (grouped && i > 0 && (n.scale - i) % 3 == 0) out += ',';
        out += n.DigitAt(i);
    }
    if (decimals > 0) out += '.';
    // With a negative scale the first indexes lie before the digits and read as '0': 0.05 has
    // scale -1, so index -1 gives 0 and index 0 gives 5.
    for (int i = 0; i < decimals; ++i) out += n.DigitAt(n.scale + i);
    return out;
}

// Plain digits while they fit in `maxDigits` and the value is not tiny, else d.ddE+XX.
std::string General(const DecimalNumber& n, int maxDigits, char exponentLetter) {
    // The smallest plain form is 0.0001, with scale -3; 0.00001 has scale -4 and becomes 1E-05.
    const bool scientific = n.scale > maxDigits || n.scale < -3;
    int digitPos = scientific ? 1 : n.scale;
    std::string out = n.negative ? "-" : "";
    int next = 0;
    if (digitPos <= 0) out += '0';
    for (; digitPos > 0; --digitPos) out += n.DigitAt(next++);
    if (next < static_cast<int>(n.digits.size()) || digitPos < 0) {
        out += '.';
        // A negative position is the number of zeros between the point and the first digit.
        for (; digitPos < 0; ++digitPos) out += '0';
        while (next < static_cast<int>(n.digits.size())) out += n.DigitAt(next++);
    }
    if (scientific) AppendExponent(out, n.scale - 1, exponentLetter, 2, true);
    return out;
}

std::string GeneralWithPrecision(const NumberValue& value, int precision, char exponentLetter) {
    // G0 lands here as well as G without a precision, and both use the shortest form.
    if (precision <= 0) {
        const DecimalNumber shortest = value.ShortestDigits();
        return General(shortest, value.GeneralDigits(shortest), exponentLetter);
    }
    DecimalNumber n = value.Digits();
    // The precision is also the limit for plain digits, so 1234 with G2 rounds to 12 at scale 4
    // and is written 1.2E+03.
    n.Round(precision);
    return General(n, precision, exponentLetter);
}

std::string Exponential(const NumberValue& value, int decimals, char letter) {
    DecimalNumber n = value.Digits();
    // One digit stands before the point, in addition to the decimals.
    n.Round(decimals + 1);
    std::string out = n.negative ? "-" : "";
    out += n.DigitAt(0);
    if (decimals > 0) out += '.';
    for (int i = 1; i <= decimals; ++i) out += n.DigitAt(i);
    // Zero has scale 0, which would otherwise give an exponent of -1.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, letter, 3, true);
    return out;
}

void RequireInteger(const NumberValue& value, std::string_view format) {
    if (!value.isInteger()) throw FormatError("format '" + std::string(format) + "' needs a whole number");
}

std::string Decimal(const NumberValue& value, int minDigits) {
    std::string digits = std::to_string(value.magnitude());
    // The zeros go in before the sign is added, so -42 with D5 is -00042.
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return value.isNegative() ? "-" + digits : digits;
}

std::string Hexadecimal(const NumberValue& value, int minDigits, bool upper) {
    const char* const alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    // The empty check makes the loop run once for zero, which gives a single 0.
    for (std::uint64_t bits = value.twosComplement(); bits != 0 || digits.empty(); bits >>= 4)
        digits.insert(digits.begin(), alphabet[bits & 0xF]);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return digits;
}

}  // namespace

bool IsStandardNumberFormat(std::string_view format) {
    // isalpha is undefined for a negative char, so bytes above 127 are made unsigned first.
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    for (char c : format.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

std::string FormatStandardNumber(const NumberValue& value, std::string_view format) {
    // Stays -1 when no precision is given, so F falls back to two decimals while F0 means none.
    int precision = -1;
    if (format.size() > 1) {
        std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        // from_chars leaves precision at -1 when the number overflows int, so the length check is
        // what catches it.
        if (format.size() > 3 || precision > kMaxPrecision)
            throw FormatError("precision of format '" + std::string(format) + "' is above 99");
    }
    const char letter = format[0];
    auto orDefault = [&](int fallback) { return precision < 0 ? fallback : precision; };
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'F': return Fixed(value.Digits(), orDefault(2), false);
        case 'N': return Fixed(value.Digits(), orDefault(2), true);
        case 'P': {
            DecimalNumber n = value.Digits();
            // Adding two to the scale multiplies by 100 without floating-point error: 0.05 goes
            // from scale -1 to 1 and is written 5.00 %.
            if (!n.IsZero()) n.scale += 2;
            return Fixed(n, orDefault(2), true) + " %";
        }
        case 'D': RequireInteger(value, format); return Decimal(value, orDefault(0));
        case 'X': RequireInteger(value, format); return Hexadecimal(value, orDefault(0), letter == 'X');
        case 'G': return GeneralWithPrecision(value, precision, letter == 'G' ? 'E' : 'e');
        // R ignores any precision after it.
        case 'R': return GeneralWithPrecision(value, -1, 'E');
        case 'E': return Exponential(value, orDefault(6), letter);
        default: throw FormatError("unknown number format '" + std::string(format) + "'");
    }
}

std::string FormatGeneralNumber(const NumberValue& value) { return GeneralWithPrecision(value, -1, 'E'); }

}  // namespace rt
