/*
 * Turns integers and floating-point values into decimal digits with a scale, and rounds them. A
 * real value is first printed in scientific form, by snprintf for a given digit count or by
 * to_chars for the shortest form, and that text is then split into digits and exponent.
 * Construction and rounding both finish by trimming, so zero ends up as no digits, scale 0 and no
 * sign.
 */
#include "platform/text/DecimalNumber.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace rt {

namespace {

void TrimTrailingZeros(DecimalNumber& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

// Reads "d.ddde+XX", the scientific form of a non-negative finite value.
DecimalNumber FromScientific(std::string_view text, bool negative) {
    DecimalNumber n;
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') n.digits += c;
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a plus is stepped over first.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    // The exponent counts from d.ddd and the scale from 0.ddd, hence one more: 1.5e+02 becomes
    // digits 15 with scale 3.
    n.scale = exponent + 1;
    n.negative = negative;
    while (!n.digits.empty() && n.digits.front() == '0') n.digits.erase(0, 1);  // only for zero
    TrimTrailingZeros(n);
    return n;
}

template <class Real>
DecimalNumber ShortestOf(Real value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), value < 0);
}

}  // namespace

DecimalNumber DecimalNumber::FromInteger(std::uint64_t magnitude, bool negative) {
    DecimalNumber n;
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    n.negative = negative;
    if (magnitude == 0) n.digits.clear();
    TrimTrailingZeros(n);
    return n;
}

DecimalNumber DecimalNumber::FromReal(double value, int significantDigits) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(length)), value < 0);
}

DecimalNumber DecimalNumber::Shortest(double value) { return ShortestOf(value); }
DecimalNumber DecimalNumber::Shortest(float value) { return ShortestOf(value); }

char DecimalNumber::DigitAt(int index) const {
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
}

void DecimalNumber::Round(int count) {
    if (count < 0) count = 0;
    if (count < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(count)] >= '5';
        digits.resize(static_cast<std::size_t>(count));
        if (up) {
            while (!digits.empty() && digits.back() == '9') digits.pop_back();
            if (digits.empty()) {
                // Only nines were kept, so the carry adds a place: 996 to two digits goes from
                // scale 3 to digit 1 with scale 4, which is 1000.
                digits.assign(1, '1');
                ++scale;
            } else {
                ++digits.back();
            }
        }
    }
    TrimTrailingZeros(*this);
}

}  // namespace rt
