/*
 * Works only on the counters its caller passes in, so each screen owns its own progress.
 */
#include "meta/RevealSteps.hpp"

void RevealSteps::Reset(int& showNum, float& openTime, bool& stop) {
    showNum = 0;
    openTime = 0.0f;
    stop = false;
}

std::optional<int> RevealSteps::Advance(const std::vector<float>& showTime, float dt, int& showNum, float& openTime,
                                        bool& stop) {
    if (stop) return std::nullopt;
    if (showNum >= static_cast<int>(showTime.size())) {
        stop = true;
        return std::nullopt;
    }
    openTime += dt;
    if (openTime <= showTime[static_cast<std::size_t>(showNum)]) return std::nullopt;
    // Time beyond the threshold is dropped, so a long frame yields one step, not several.
    openTime = 0.0f;
    const int step = showNum++;
    if (showNum >= static_cast<int>(showTime.size())) stop = true;
    return step;
}
