#pragma once
// Custom numeric formats ("#,##0", "#,#0", "00", "##:", "0.0%", "#,##0;(#,##0);-") as .NET
// reads them: '0' and '#' digit places, '.' the decimal point, ',' grouping (or, just before the
// point, division by 1000), '%' and per mille, "E+0" exponents, '\' and quotes for literal
// text, and up to three ';' sections (positive, negative, zero). Every other character is copied
// as it stands. Rounding is half away from zero.
#include "platform/text/DecimalNumber.hpp"

#include <string>
#include <string_view>

namespace rt {

std::string FormatCustomNumber(DecimalNumber number, std::string_view format);

}  // namespace rt
