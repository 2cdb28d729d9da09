#pragma once
// The standard numeric formats: a letter and an optional precision ("N1", "F0", "P1", "D3",
// "X8", "G", "R", "E2"), in the invariant culture: "," groups thousands, "." is the decimal
// point and a percent is written "n %".
#include "platform/text/NumberValue.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Whether `format` has the shape of a standard format (a letter, then digits only).
bool IsStandardNumberFormat(std::string_view format);
// Throws FormatError for a letter that is not a format, or a format that does not fit the value.
std::string FormatStandardNumber(const NumberValue& value, std::string_view format);
// The default text: every digit of an integer, the shortest round-trip form of a float.
std::string FormatGeneralNumber(const NumberValue& value);

}  // namespace rt
