/*
 * Computes statistics over recorded frame times. The recorded order is never changed, because an
 * index into seconds_ is the frame's number.
 */
#include "app/FrameTimes.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

double FrameTimes::Mean() const {
    if (seconds_.empty()) return 0.0;
    return std::accumulate(seconds_.begin(), seconds_.end(), 0.0) / static_cast<double>(seconds_.size());
}

double FrameTimes::Percentile(double share) const {
    if (seconds_.empty()) return 0.0;
    std::vector<double> sorted = seconds_;
    // Nearest rank, counted from 1: half of 10 frames gives rank 5, the fifth shortest time. A
    // share of 0 gives rank 0, raised to 1 below.
    const auto rank = static_cast<std::size_t>(std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size())));
    const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
    // Puts just this one element in its sorted place, which is cheaper than a full sort.
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at;
}

double FrameTimes::Max() const { return seconds_.empty() ? 0.0 : *std::max_element(seconds_.begin(), seconds_.end()); }

std::vector<std::size_t> FrameTimes::Slowest(std::size_t count) const {
    std::vector<std::size_t> frames(seconds_.size());
    std::iota(frames.begin(), frames.end(), std::size_t{0});
    // Asking for more frames than there are returns them all.
    const auto end = frames.begin() + static_cast<std::ptrdiff_t>(std::min(count, frames.size()));
    std::partial_sort(frames.begin(), end, frames.end(),
                      [this](std::size_t a, std::size_t b) { return seconds_[a] > seconds_[b]; });
    frames.erase(end, frames.end());
    return frames;
}
