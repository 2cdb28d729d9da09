/*
 * Runs a ClipPlayhead on its own, without an animator or an engine, through a table of starts and
 * time steps. Each case advances the playhead once per listed step, gathers the events of all
 * steps in one list, then checks the list, the final position and the end flag. Together the cases
 * fix which moments a step covers: its start belongs to it and its end does not, except where a
 * one-shot reaches the end of its clip.
 */
#include "platform/animation/ClipPlayhead.hpp"

#include "platform/animation/AnimationFixtures.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using anim_test::MakeClip;
using Events = std::vector<std::string>;

struct PlayheadCase {
    const char* what;
    bool loop;
    float start;                  // normalized
    std::vector<double> advances;  // seconds, one call each
    Events heard;                  // over all the calls
    float normalizedTime;          // after them
    bool atEnd;
};

// A one-second clip with a step at 0.25 s and 0.75 s and a mark at its very end.
std::shared_ptr<rt::AnimationClip> Cycle(bool loop) {
    // The later step is listed first, so hearing Step1 before Step2 shows that events follow time
    // and not the authored order.
    return MakeClip("run0", 1.0f, loop, {{0.75f, "Step2"}, {0.25f, "Step1"}, {1.0f, "End"}});
}

class ClipPlayheadCases : public testing::TestWithParam<PlayheadCase> {};

TEST_P(ClipPlayheadCases, EventsAndPosition) {
    const PlayheadCase& c = GetParam();
    rt::ClipPlayhead playhead(Cycle(c.loop), c.start);
    Events heard;
    for (double seconds : c.advances) playhead.Advance(seconds, &heard);
    EXPECT_EQ(heard, c.heard);
    EXPECT_NEAR(playhead.normalizedTime(), c.normalizedTime, 1e-6);
    EXPECT_EQ(playhead.atEnd(), c.atEnd);
}

// With steps of 0.25 and 0.25, the event at 0.25 belongs to the second step alone. From 0.5, steps
// of 0.375 and 0.5 reach 1.375, which wraps to 0.375 after End and Step1. The one-shot reaches 1
// in its second step and sends End there; the third step sends nothing. A start at 3 is cut to 1
// and does not send End.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipPlayheadCases,
    testing::Values(
        PlayheadCase{"in time order, not authored order", true, 0.0f, {0.8}, {"Step1", "Step2"}, 0.8f, false},
        PlayheadCase{"an event on a frame boundary fires once", true, 0.0f, {0.25, 0.25}, {"Step1"}, 0.5f, false},
        PlayheadCase{"once per pass, across the wrap", true, 0.5f, {0.375, 0.5}, {"Step2", "End", "Step1"}, 0.375f,
                     false},
        PlayheadCase{"every pass of a long step", true, 0.0f, {2.5}, {"Step1", "Step2", "End", "Step1", "Step2", "End", "Step1"},
                     0.5f, false},
        PlayheadCase{"a late start skips earlier events", true, 0.5f, {0.375}, {"Step2"}, 0.875f, false},
        PlayheadCase{"a start past one pass wraps", true, 1.375f, {0.125}, {}, 0.5f, false},
        PlayheadCase{"an event at the start fires", true, 0.25f, {0.125}, {"Step1"}, 0.375f, false},
        PlayheadCase{"no time, no events", true, 0.0f, {0.0, 0.0}, {}, 0.0f, false},
        PlayheadCase{"a one-shot clamps and fires its end once", false, 0.5f, {0.375, 0.375, 0.5},
                     {"Step2", "End"}, 1.0f, true},
        PlayheadCase{"a one-shot started past its end stays there", false, 3.0f, {0.5}, {}, 1.0f, true}),
    [](const testing::TestParamInfo<PlayheadCase>& info) { return "Case" + std::to_string(info.index); });

// The event list is optional: with null the position still moves and no events are gathered.
TEST(ClipPlayhead, WithoutSinkStillMoves) {
    rt::ClipPlayhead playhead(Cycle(false), 0.0f);
    playhead.Advance(0.5, nullptr);
    EXPECT_FLOAT_EQ(playhead.normalizedTime(), 0.5f);
}

}  // namespace
