/*
 * Derives from a number's type which digits, width and general-format limit the formatters work
 * with.
 */
#include "platform/text/NumberValue.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

bool NumberValue::isFinite() const { return isInteger() || std::isfinite(real_); }

std::uint64_t NumberValue::twosComplement() const {
    const std::uint64_t bits = negative_ ? ~magnitude_ + 1 : magnitude_;
    // Keeps only the type's own width, so -1 in 8 bits gives FF. Shifting by 64 would be
    // undefined, so the full width skips the mask.
    return bits_ < 64 ? bits & ((std::uint64_t(1) << bits_) - 1) : bits;
}

DecimalNumber NumberValue::Digits() const {
    switch (type_) {
        case Type::Integer: return DecimalNumber::FromInteger(magnitude_, negative_);
        case Type::Single: return DecimalNumber::FromReal(real_, 7);
        case Type::Double: break;
    }
    return DecimalNumber::FromReal(real_, 15);
}

DecimalNumber NumberValue::ShortestDigits() const {
    switch (type_) {
        case Type::Integer: return Digits();
        // The cast back to float matters: as a double, 0.1f would need many more digits to read
        // back.
        case Type::Single: return DecimalNumber::Shortest(static_cast<float>(real_));
        case Type::Double: break;
    }
    return DecimalNumber::Shortest(real_);
}

int NumberValue::GeneralDigits(const DecimalNumber& shortest) const {
    const int count = static_cast<int>(shortest.digits.size());
    switch (type_) {
        // The scale counts trimmed zeros too: 1200 has digits 12 but scale 4. Zero has scale 0 and
        // still needs one digit.
        case Type::Integer: return std::max(shortest.scale, 1);
        case Type::Single: return std::max(count, 7);
        case Type::Double: break;
    }
    return std::max(count, 15);
}

}  // namespace rt
