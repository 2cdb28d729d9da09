#pragma once
// UTF-8 text as code points. Broken sequences become U+FFFD so a bad string still shows.
#include <string>
#include <string_view>

namespace rt::ui {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace rt::ui
