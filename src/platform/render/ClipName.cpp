/*
 * Splits a clip name by walking back over its trailing digits; just the first six count, so number
 * cannot overflow an int.
 */
#include "platform/render/ClipName.hpp"

#include <cctype>

namespace rt {

ClipName ClipName::Parse(std::string_view clip) {
    std::size_t end = clip.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(clip[end - 1]))) --end;
    ClipName name{std::string(clip.substr(0, end)), 0};
    for (std::size_t i = end; i < clip.size() && i < end + 6; ++i) name.number = name.number * 10 + (clip[i] - '0');
    return name;
}

}  // namespace rt
