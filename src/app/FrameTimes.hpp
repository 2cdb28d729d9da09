#pragma once
// The wall time of every frame of a run, for finding hitches: a mean hides the one frame that
// stutters, so the slowest frames are kept in view too.
#include <cstddef>
#include <vector>

class FrameTimes {
public:
    void Add(double seconds) { seconds_.push_back(seconds); }

    std::size_t Count() const { return seconds_.size(); }
    // Seconds; 0 for a run without frames.
    double Mean() const;
    // The time that `share` (0..1) of the frames stay within: Percentile(0.99) is the p99.
    double Percentile(double share) const;
    double Max() const;
    // The `count` frames (numbered from 0) that took longest, the slowest first.
    std::vector<std::size_t> Slowest(std::size_t count) const;
    double At(std::size_t frame) const { return seconds_.at(frame); }

private:
    std::vector<double> seconds_;
};
