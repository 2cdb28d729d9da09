/*
 * Exercises the simulated ads SDK, where loads and showings advance by elapsed seconds instead of
 * scripted outcomes. Callbacks come through the main queue, so the fixture's Tick() drains it
 * after moving time on; to see the effect of Show() or Close() without time passing, a test drains
 * by itself.
 */
#include "platform/ads/SimulatedAdsSdk.hpp"

#include "platform/MainQueue.hpp"
#include "platform/ads/AdEvents.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

void Drain() { rt::MainQueue::Instance().Drain(); }

class SimulatedAdsSdkTest : public ::testing::Test {
protected:
    void SetUp() override { Drain(); }

    void Tick(double seconds) {
        sdk_.Tick(seconds);
        Drain();
    }

    // Loads a video through the full delay and attaches the interaction listener.
    rt::RewardVideo Load() {
        sdk_.LoadRewardVideo({}, events_.Load());
        Tick(1.5);
        EXPECT_EQ(events_.Take(), kLoadedEvents);
        sdk_.SetInteractionListener(*events_.kept, events_.Interaction());
        return *events_.kept;
    }

    // Default timing: loads take 1.5 s, videos last 5 s, the close button comes at 2 s.
    rt::SimulatedAdsSdk sdk_;
    AdEvents events_;
};

TEST_F(SimulatedAdsSdkTest, LoadsTakeTheirDelayAndFailOnDemand) {
    sdk_.LoadRewardVideo({}, events_.Load());
    Tick(1.0);
    EXPECT_EQ(events_.Take(), Log{});
    Tick(0.5);
    EXPECT_EQ(events_.Take(), kLoadedEvents);

    sdk_.SetFailLoads(true);
    sdk_.LoadRewardVideo({}, events_.Load());
    // A failure takes the same 1.5 s as a success: nothing after 1.0 s, the error after another
    // 0.5 s.
    Tick(1.0);
    EXPECT_EQ(events_.Take(), Log{});
    Tick(0.5);
    EXPECT_EQ(events_.Take(), Log{"error 20001 simulated load failure"});
}

TEST_F(SimulatedAdsSdkTest, WatchedToTheEndCompletesThenCloses) {
    sdk_.Show(Load());
    Drain();
    EXPECT_EQ(events_.Take(), Log{"shown"});
    EXPECT_TRUE(sdk_.IsShowing());
    EXPECT_DOUBLE_EQ(sdk_.SecondsLeft(), 5.0);
    EXPECT_FALSE(sdk_.CanClose());
    EXPECT_FALSE(sdk_.Close());

    // Two of five seconds played: 3 left, progress 2 / 5 = 0.4, and closing is allowed from
    // exactly this point.
    Tick(2.0);
    EXPECT_DOUBLE_EQ(sdk_.SecondsLeft(), 3.0);
    EXPECT_DOUBLE_EQ(sdk_.Progress(), 0.4);
    EXPECT_TRUE(sdk_.CanClose());
    Tick(2.5);
    EXPECT_EQ(events_.Take(), Log{});
    Tick(0.5);
    EXPECT_EQ(events_.Take(), kCompletedEvents);
    EXPECT_FALSE(sdk_.IsShowing());
    EXPECT_FALSE(sdk_.CanClose());
    EXPECT_DOUBLE_EQ(sdk_.SecondsLeft(), 0.0);
}

TEST_F(SimulatedAdsSdkTest, ClosedEarlyIsSkippedThenClosed) {
    sdk_.Show(Load());
    Tick(2.0);
    EXPECT_TRUE(sdk_.Close());
    EXPECT_FALSE(sdk_.IsShowing());
    EXPECT_FALSE(sdk_.Close());
    Drain();
    EXPECT_EQ(events_.Take(), (Log{"shown", "skipped", "closed"}));
    // Well past the 5 s length: a closed video that was still running would log its completion
    // here.
    Tick(10.0);
    EXPECT_EQ(events_.Take(), Log{});
}

TEST_F(SimulatedAdsSdkTest, FailingShowReportsErrorThenCloses) {
    const auto video = Load();
    sdk_.SetFailShows(true);
    // The failure needs no Tick: all three events arrive in one drain.
    sdk_.Show(video);
    Drain();
    EXPECT_EQ(events_.Take(), (Log{"shown", "video error", "closed"}));
    EXPECT_FALSE(sdk_.IsShowing());
}

}  // namespace
