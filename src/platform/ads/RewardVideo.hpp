#pragma once
// A loaded rewarded video as the game keeps it: a handle the provider that loaded it understands.
#include <cstdint>

namespace rt {

struct RewardVideo {
    std::uint64_t id = 0;
    friend bool operator==(RewardVideo, RewardVideo) = default;
};

}  // namespace rt
