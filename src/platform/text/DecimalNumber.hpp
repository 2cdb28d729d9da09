#pragma once
// A number as decimal digits, value = 0.d1d2d3... x 10^scale: the shape every number format
// reads and rounds.
#include <cstdint>
#include <string>

namespace rt {

struct DecimalNumber {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;

    static DecimalNumber FromInteger(std::uint64_t magnitude, bool negative);
    // The value rounded to this many significant digits (15 for a double and 7 for a float are
    // what number formats start from, so 0.1f + 0.2f still formats as 0.3).
    static DecimalNumber FromReal(double value, int significantDigits);
    // The fewest digits that read back as the same value.
    static DecimalNumber Shortest(double value);
    static DecimalNumber Shortest(float value);

    bool IsZero() const { return digits.empty(); }
    // The digit at this index from the first, '0' past either end.
    char DigitAt(int index) const;
    // Keeps `count` significant digits, rounding half away from zero. A number that rounds to
    // zero drops its sign, so no format ever shows "-0".
    void Round(int count);
};

}  // namespace rt
