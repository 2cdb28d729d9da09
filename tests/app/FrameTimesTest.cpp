// The frame-time figures a benchmark reports: one slow frame among many must show in the maximum
// and the slowest frames, and in the p99 only once it is more than one frame in a hundred.
#include "app/FrameTimes.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

FrameTimes Frames(int frames, const std::vector<std::pair<std::size_t, double>>& spikes) {
    std::vector<double> seconds(static_cast<std::size_t>(frames), 0.001);
    for (const auto& [frame, time] : spikes) seconds.at(frame) = time;
    FrameTimes times;
    for (double s : seconds) times.Add(s);
    return times;
}

TEST(FrameTimes, ASpikeShowsInTheMaximumAndTheP99OnlyWhenItIsNotRare) {
    const FrameTimes one = Frames(200, {{91, 0.2}});
    EXPECT_DOUBLE_EQ(one.Max(), 0.2);
    EXPECT_DOUBLE_EQ(one.Percentile(0.99), 0.001);
    EXPECT_NEAR(one.Mean(), (199 * 0.001 + 0.2) / 200, 1e-12);
    EXPECT_EQ(one.Slowest(1), std::vector<std::size_t>{91});

    const FrameTimes three = Frames(200, {{5, 0.05}, {91, 0.2}, {92, 0.1}});
    EXPECT_DOUBLE_EQ(three.Percentile(0.99), 0.05) << "three spikes in 200 frames are more than 1 %";
    EXPECT_DOUBLE_EQ(three.Percentile(1.0), 0.2);
    EXPECT_EQ(three.Slowest(2), (std::vector<std::size_t>{91, 92}));
    EXPECT_EQ(three.Slowest(500).size(), 200u);
}

TEST(FrameTimes, ARunWithoutFramesReportsNothing) {
    const FrameTimes none;
    EXPECT_EQ(none.Count(), 0u);
    EXPECT_EQ(none.Mean(), 0.0);
    EXPECT_EQ(none.Percentile(0.99), 0.0);
    EXPECT_EQ(none.Max(), 0.0);
    EXPECT_TRUE(none.Slowest(3).empty());
}

}  // namespace
