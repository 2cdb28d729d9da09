#pragma once
// A number handed to a format, keeping what its type means for the text: integers are exact
// and have a width (for hexadecimal), floats and doubles start from 7 and 15 significant digits.
#include "platform/text/DecimalNumber.hpp"

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace rt {

class NumberValue {
public:
    enum class Type { Integer, Single, Double };

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    NumberValue(T value) : type_(Type::Integer), bits_(static_cast<int>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            using U = std::make_unsigned_t<T>;
            negative_ = value < 0;
            magnitude_ = negative_ ? std::uint64_t(U(0) - U(value)) : std::uint64_t(value);
        } else {
            magnitude_ = value;
        }
    }
    NumberValue(float value) : type_(Type::Single), real_(value) {}
    NumberValue(double value) : type_(Type::Double), real_(value) {}

    bool isInteger() const { return type_ == Type::Integer; }
    bool isFinite() const;
    bool isNegative() const { return isInteger() ? negative_ : real_ < 0; }
    double real() const { return real_; }
    std::uint64_t magnitude() const { return magnitude_; }
    // The value as its type stores it in two's complement, for hexadecimal.
    std::uint64_t twosComplement() const;

    // The digits number formats start from.
    DecimalNumber Digits() const;
    // The fewest digits that read back as the same value: the default text of a float.
    DecimalNumber ShortestDigits() const;
    // Digits a general format shows before it switches to an exponent: 15 for a double, 7 for
    // a float (more when the shortest form has more), every digit of an integer.
    int GeneralDigits(const DecimalNumber& shortest) const;

private:
    Type type_;
    std::uint64_t magnitude_ = 0;
    bool negative_ = false;
    int bits_ = 64;
    double real_ = 0.0;
};

}  // namespace rt
