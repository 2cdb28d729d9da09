#include "platform/render/ClipName.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace rt {

ClipName ClipName::Parse(std::string_view clip) {
    std::size_t end = clip.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(clip[end - 1]))) --end;
    ClipName name{std::string(clip.substr(0, end)), 0};
    for (std::size_t i = end; i < clip.size() && i < end + 6; ++i) name.number = name.number * 10 + (clip[i] - '0');
    return name;
}

bool ClipName::loops() const {
    static constexpr std::array<std::string_view, 12> kLoops{"idle",          "run",        "walk",   "walk_back",
                                                             "fall",          "dangle",     "climb_ing", "push01_move",
                                                             "push01_idle",   "hammer01_idle", "finish01_ing", "event"};
    return std::find(kLoops.begin(), kLoops.end(), stem) != kLoops.end();
}

float ClipName::Phase(float normalizedTime) const {
    if (loops()) return normalizedTime - std::floor(normalizedTime);
    return std::clamp(normalizedTime, 0.0f, 1.0f);
}

}  // namespace rt
