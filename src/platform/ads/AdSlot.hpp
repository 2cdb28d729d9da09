#pragma once
// What the game asks for when it requests a rewarded video.
#include <string>

namespace rt {

enum class AdOrientation { Vertical, Horizontal };

struct AdSlot {
    std::string slotId{};
    bool supportDeepLink = true;
    int imageWidth = 1080;
    int imageHeight = 1920;
    std::string userId{};
    std::string mediaExtra{};
    AdOrientation orientation = AdOrientation::Vertical;
};

}  // namespace rt
