#pragma once
// Custom time-span formats as .NET reads them ("hh\:mm\:ss" gives "05:03:09"): d to dddddddd
// days, h/hh hours of the day, m/mm minutes, s/ss seconds, f to fffffff fractions of a second
// (F to FFFFFFF without trailing zeros). Literal text must be escaped with '\' or quoted;
// anything else is a FormatError. A negative span is written without its sign, as there; a span
// of NaN, or too long for 64-bit ticks of 100 ns (about 29,000 years), is a FormatError too.
#include <string>
#include <string_view>

namespace rt {

std::string FormatTimeSpan(double seconds, std::string_view format);

}  // namespace rt
