#pragma once
// Custom time-span formats as .NET reads them ("hh\:mm\:ss" gives "05:03:09"): d to dddddddd
// days, h/hh hours of the day, m/mm minutes, s/ss seconds, f to fffffff fractions of a second
// (F to FFFFFFF without trailing zeros). Literal text must be escaped with '\' or quoted;
// anything else is a FormatError. A negative span is written without its sign, as there.
#include <string>
#include <string_view>

namespace rt {

std::string FormatTimeSpan(double seconds, std::string_view format);

}  // namespace rt
