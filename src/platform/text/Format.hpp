#pragma once
// .NET-style text formatting in the invariant culture, for every number and template the game
// writes: rt::Format("X{0}", 3) is "X3", rt::Format("{0:00:}{1:00}", 1, 5) is "01:05",
// rt::FormatNumber(1234567, "#,##0") is "1,234,567", rt::FormatNumber(0.05, "P1") is "5.0 %".
//
// A composite template holds format items {index[,alignment][:format]}; "{{" and "}}" are
// literal braces. Numbers take standard formats (N, F, P, D, X, G, R, E with a precision) or
// custom ones ("#,##0", "00", "0.0#"); without a format an integer shows all its digits and a
// float its shortest round-trip form ("0.3", not "0.30000001"). Throws FormatError for a broken
// template, a missing argument, an alignment wider than 10,000 or a format that does not fit its value.
#include "platform/text/FormatArg.hpp"
#include "platform/text/FormatError.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace rt {

std::string FormatComposite(std::string_view composite, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(composite, list);
}

template <FormattableNumber T>
std::string FormatNumber(T value, std::string_view format) {
    return FormatArg(value).ToText(format);
}

}  // namespace rt
