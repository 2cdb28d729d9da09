/*
 * Picks the way an argument becomes text from the type it holds, and for numbers from the shape of
 * the format. Bools and texts ignore the format.
 */
#include "platform/text/FormatArg.hpp"

#include "platform/text/CustomNumberFormat.hpp"
#include "platform/text/StandardNumberFormat.hpp"

namespace rt {

namespace {

std::string NumberText(const NumberValue& value, std::string_view format) {
    // NaN and the infinities have no digits to lay out, so they are answered before the format is
    // looked at.
    if (!value.isFinite()) {
        if (value.real() != value.real()) return "NaN";
        return value.isNegative() ? "-Infinity" : "Infinity";
    }
    if (format.empty()) return FormatGeneralNumber(value);
    if (IsStandardNumberFormat(format)) return FormatStandardNumber(value, format);
    return FormatCustomNumber(value.Digits(), format);
}

}  // namespace

std::string FormatArg::ToText(std::string_view format) const {
    if (const auto* number = std::get_if<NumberValue>(&value_)) return NumberText(*number, format);
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
    return std::string(std::get<std::string_view>(value_));
}

}  // namespace rt
