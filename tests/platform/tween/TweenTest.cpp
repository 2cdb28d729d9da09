/*
 * Checks easing curves, single tweens and tween sequences by playing them through the engine and
 * comparing positions, scales and callbacks at chosen times. Tweens are made through Tweens, set
 * up by chained calls, and played by a manager that Step advances, so the caller need not keep the
 * returned handle. The first Step after creation plays a tween at its start, which is why tests
 * call Begin before Play. Many tables stop halfway, where the expected value follows from the
 * curve at 0.5.
 */
#include "platform/tween/Tweens.hpp"

#include "platform/scene/Journal.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"
#include "platform/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testing_rt::CapturedLog;
using testing_rt::Journal;
using Lines = std::vector<std::string>;

// A binary fraction, so tween times add up exactly.
constexpr double kFrame = 1.0 / 64.0;
// Allows for float rounding in transforms and curves. Exact equality is used only where a value
// has to be hit precisely.
constexpr float kTolerance = 1e-4f;

class TweenTest : public ::testing::Test {
protected:
    rt::Engine engine;
    rt::GameObject* icon = rt::GameObject::Create("Icon");
    rt::Transform* transform = icon->transform();

    // The first frame after a tween is made plays it at its start.
    void Begin() { engine.Step(kFrame); }
    // Time passes in whole frames of 1/64 s, so the arguments should be multiples of that: 0.3125
    // s is exactly 20 frames.
    void Play(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.Step(kFrame);
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A curve name and its value at half time. It may lie outside 0 to 1, as backIn first swings below
// its start.
struct CurveCase {
    const char* name;
    float midpoint;
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, NamedCurvesHaveTheirShapeAndExactEnds) {
    const auto ease = rt::EaseFromName(GetParam().name);
    // Stops here for an unknown name, because the lines below dereference the result.
    ASSERT_TRUE(ease);
    EXPECT_NEAR(rt::Evaluate(*ease, 0.5f), GetParam().midpoint, kTolerance);
    // The ends are compared exactly so that a tween starts and lands on its given values. A plain
    // exponential such as 2^(10(t - 1)) has the table's midpoint of 0.03125 but would give 1/1024
    // at 0.
    EXPECT_EQ(rt::Evaluate(*ease, 0.0f), 0.0f);
    EXPECT_EQ(rt::Evaluate(*ease, 1.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveTest,
                         ::testing::Values(CurveCase{"linear", 0.5f}, CurveCase{"quadraticIn", 0.25f},
                                           CurveCase{"quadraticOut", 0.75f}, CurveCase{"cubicOut", 0.875f},
                                           CurveCase{"sinusoidalInOut", 0.5f}, CurveCase{"exponentialIn", 0.03125f},
                                           CurveCase{"backIn", -0.0876975f}, CurveCase{"bounceOut", 0.765625f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name that is not known gives an empty result, not a default curve.
TEST(CurveTest, AnUnknownNameIsNoCurve) { EXPECT_FALSE(rt::EaseFromName("quadOut")); }

// World x = 110 is local x = 5 under this parent, (110 - 100) / 2, so halfway is 2.5 for linear
// and 0.75 * 5 = 3.75 for quadraticOut. The local rows go to 10 and ignore the parent: 5 and 7.5.
struct MoveCase {
    const char* name;
    bool local;
    const char* ease;
    glm::vec3 to;
    float midLocalX;  // under a parent at x = 100, scaled by 2
};

class MoveTest : public TweenTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, HalfwayInTimeIsWhereTheCurveSays) {
    const MoveCase& c = GetParam();
    rt::GameObject* parent = rt::GameObject::Create("Parent");
    parent->transform()->SetPosition({100, 0, 0});
    parent->transform()->SetLocalScale(glm::vec3(2));
    // With false the local position stays at 0, which puts the object at world x = 100. Keeping
    // the world position would start the move at world 0 and change the midpoints.
    transform->SetParent(parent->transform(), false);
    int completed = 0;
    rt::Tween tween = c.local ? rt::Tweens::MoveLocal(transform, c.to, 1.0f) : rt::Tweens::Move(transform, c.to, 1.0f);
    tween.SetEase(*rt::EaseFromName(c.ease)).OnComplete([&] { ++completed; });

    Begin();
    Play(0.5);
    EXPECT_NEAR(transform->localPosition().x, c.midLocalX, kTolerance);
    Play(0.5);
    // The end is checked in the space the target was given in, so world moves are read back
    // through the parent.
    ExpectNear(c.local ? transform->localPosition() : transform->position(), c.to);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.active());
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveTest,
                         ::testing::Values(MoveCase{"WorldLinear", false, "linear", {110, 0, 0}, 2.5f},
                                           MoveCase{"LocalLinear", true, "linear", {10, 0, 0}, 5.0f},
                                           MoveCase{"WorldQuadraticOut", false, "quadraticOut", {110, 0, 0}, 3.75f},
                                           MoveCase{"LocalQuadraticOut", true, "quadraticOut", {10, 0, 0}, 7.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The values the callback must report, in order, for a count from 0 to 4 with the given loops.
struct CountCase {
    const char* name;
    int loops;
    rt::LoopType type;
    std::vector<int> steps;
};

class CountTest : public TweenTest, public ::testing::WithParamInterface<CountCase> {};

// Each number covers many frames but is reported once, when it changes. Restart jumps from 4 to 0
// and reports 0 again, while Yoyo turns round at 4 without repeating it. OnComplete comes once,
// after the last loop and not after each one.
TEST_P(CountTest, EachNewIntegerIsReportedOnce) {
    const CountCase& c = GetParam();
    std::vector<int> steps;
    int completed = 0;
    rt::Tweens::Count(0, 4, 1.0f, [&](int v) { steps.push_back(v); })
        .SetEase(rt::Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completed; });
    Begin();
    // Runs a second longer than the loops take, so that extra reports or a second completion would
    // show up.
    Play(c.loops + 1.0);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, CountTest,
    ::testing::Values(CountCase{"Once", 1, rt::LoopType::Restart, {0, 1, 2, 3, 4}},
                      CountCase{"TwiceFromTheStart", 2, rt::LoopType::Restart, {0, 1, 2, 3, 4, 0, 1, 2, 3, 4}},
                      CountCase{"ThereAndBack", 2, rt::LoopType::Yoyo, {0, 1, 2, 3, 4, 3, 2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, AnEndlessUnscaledPulseSwingsBackAndForthAtTimeScaleZero) {
    rt::Time::SetTimeScale(0.0f);
    // One leg takes 0.5 s and -1 loops means no end. SetUpdate(true) puts the tween on the
    // unscaled clock, without which it would stand still at scale 0.
    rt::Tween pulse = rt::Tweens::Scale(transform, 1.3f, 0.5f)
                          .SetEase(rt::Ease::Linear)
                          .SetLoops(-1, rt::LoopType::Yoyo)
                          .SetUpdate(true);
    Begin();
    const float expected[] = {1.15f, 1.3f, 1.15f, 1.0f, 1.15f, 1.3f, 1.15f, 1.0f};  // every 0.25 s
    for (float scale : expected) {
        Play(0.25);
        ExpectNear(transform->localScale(), glm::vec3(scale));
    }
    EXPECT_TRUE(pulse.active());
}

// The move covers 10 units in 1 s. After half a real second a scaled tween at half speed has used
// 0.25 s and stands at 2.5, while an unscaled one stands at 5.
struct ScaleModeCase {
    const char* name;
    bool ignoreTimeScale;
    float timeScale;
    float xAfterHalfASecond;
};

class TimeScaleTest : public TweenTest, public ::testing::WithParamInterface<ScaleModeCase> {};

TEST_P(TimeScaleTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    const ScaleModeCase& c = GetParam();
    rt::Time::SetTimeScale(c.timeScale);
    rt::Tweens::Move(transform, {10, 0, 0}, 1.0f).SetEase(rt::Ease::Linear).SetUpdate(c.ignoreTimeScale);
    Begin();
    Play(0.5);
    EXPECT_NEAR(transform->position().x, c.xAfterHalfASecond, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Modes, TimeScaleTest,
                         ::testing::Values(ScaleModeCase{"ScaledFrozen", false, 0.0f, 0.0f},
                                           ScaleModeCase{"UnscaledAtZero", true, 0.0f, 5.0f},
                                           ScaleModeCase{"ScaledAtHalf", false, 0.5f, 2.5f},
                                           ScaleModeCase{"UnscaledAtHalf", true, 0.5f, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The steps lie on one timeline: a move from 0 to 0.25 s, a pause until 0.375 s, then scale and
// move together until 0.875 s. Join starts its tween along with the one appended before it, so it
// adds no time here.
TEST_F(TweenTest, ASequencePlaysStepsInOrderAndJoinedOnesTogether) {
    Journal journal;
    // The inner lambda keeps the pointer and not a copy of the text, which works because the
    // arguments are string literals.
    auto note = [&journal](const char* what) { return [&journal, what] { journal.Add(what); }; };
    rt::TweenSequence flight = rt::Tweens::Sequence();
    flight.AppendCallback(note("show"))
        .Append(rt::Tweens::Move(transform, {1, 2, 0}, 0.25f).SetEase(rt::Ease::Linear))
        .AppendInterval(0.125f)
        .Append(rt::Tweens::Scale(transform, 0.75f, 0.5f).SetEase(rt::Ease::Linear).OnComplete(note("scaled")))
        .Join(rt::Tweens::Move(transform, {5, 5, 0}, 0.5f).SetEase(rt::Ease::QuadraticOut).OnComplete(note("moved")))
        .AppendCallback(note("hide"));
    flight.OnComplete(note("done"));

    Begin();
    EXPECT_EQ(journal.Take(), Lines{"show"});
    Play(0.3125);  // in the pause
    ExpectNear(transform->position(), {1, 2, 0});
    ExpectNear(transform->localScale(), glm::vec3(1));
    Play(0.3125);  // halfway through the joined steps
    ExpectNear(transform->localScale(), glm::vec3(0.875f));
    // The second move starts from where the first one left the object, {1, 2, 0}, not from where
    // it was when the tween was made. At half time quadraticOut is 0.75, so x = 1 + 0.75 * 4 = 4
    // and y = 2 + 0.75 * 3 = 4.25.
    ExpectNear(transform->position(), {4, 4.25f, 0});
    EXPECT_TRUE(journal.Take().empty());
    Play(0.25);
    ExpectNear(transform->position(), {5, 5, 0});
    // All of this falls in the last frame: the steps complete in the order they were added, then
    // the closing callback runs, and the sequence completes last.
    EXPECT_EQ(journal.Take(), (Lines{"scaled", "moved", "hide", "done"}));
    EXPECT_FALSE(flight.active());
    // Steps are played by their sequence, so none of them may be left behind in the manager.
    EXPECT_EQ(rt::TweenManager::Current().playingCount(), 0);
}

TEST_F(TweenTest, ALoopedStepTakesAllItsLoopsInASequence) {
    Journal journal;
    rt::Tweens::Sequence()
        .Append(rt::Tweens::Count(2000, 5000, 0.25f, [&](int v) { journal.Add(std::to_string(v)); })
                    .SetEase(rt::Ease::Linear)
                    .SetLoops(2))
        .AppendCallback([&] { journal.Add("sound at " + std::to_string(rt::Time::frameCount())); });
    Begin();
    // Two loops of 0.25 s are 32 frames. With the frame played by Begin, the callback comes in
    // frame 33.
    Play(0.5);
    const Lines lines = journal.Take();
    // Guards the call to back() below, which needs a non-empty list.
    ASSERT_GE(lines.size(), 3u);
    // A loop takes 16 frames for 3000 numbers, so values in between are skipped. The first and
    // last are still reported in both loops.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "2000"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "5000"), 2);
    EXPECT_EQ(lines.back(), "sound at 33");
}

TEST_F(TweenTest, ALoopingSequenceRewindsAndReplaysItsCallbacks) {
    Journal journal;
    rt::TweenSequence sequence = rt::Tweens::Sequence();
    sequence.AppendCallback([&] { journal.Add("tick"); })
        .Append(rt::Tweens::MoveLocal(transform, {8, 0, 0}, 0.25f).SetEase(rt::Ease::Linear))
        .AppendCallback([&] { journal.Add("tock"); });
    // One pass takes 0.25 s. After 0.375 s the second pass is half done, and x is 4 because the
    // restart put the object back to 0 first.
    sequence.SetLoops(2, rt::LoopType::Restart);
    Begin();
    Play(0.375);
    EXPECT_NEAR(transform->localPosition().x, 4.0f, kTolerance);
    Play(0.125);
    EXPECT_EQ(journal.Take(), (Lines{"tick", "tock", "tick", "tock"}));
    EXPECT_FALSE(sequence.active());
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackCallsNothingMore) {
    Journal journal;
    rt::TweenSequence outer = rt::Tweens::Sequence();
    rt::TweenSequence inner = rt::Tweens::Sequence();
    inner.AppendCallback([&] {
        journal.Add("first");
        // Kills the outer sequence while it is playing the inner one that runs this callback. The
        // kill has to reach the inner sequence and cut off the callbacks due in the same frame.
        // Without an argument it does not complete the sequence either, so "done" is not written.
        outer.Kill();
    });
    inner.AppendCallback([&] { journal.Add("second"); });
    outer.Append(inner).AppendCallback([&] { journal.Add("after"); });
    outer.OnComplete([&] { journal.Add("done"); });
    Begin();
    Play(0.25);
    EXPECT_EQ(journal.Take(), Lines{"first"});
    EXPECT_FALSE(inner.active());
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget) {
    rt::GameObject* label = rt::GameObject::Create("Label");
    int calls = 0;
    auto count = [&calls] { ++calls; };
    rt::Tween move = rt::Tweens::Move(transform, {10, 0, 0}, 1.0f).OnUpdate(count).OnComplete(count);
    rt::TweenSequence flight = rt::Tweens::Sequence();
    flight.Append(rt::Tweens::Move(transform, {0, 10, 0}, 0.5f).OnUpdate(count)).AppendCallback(count);
    flight.OnComplete(count);
    // A count moves no object, so SetTarget ties its life to the label. The moves are tied to the
    // object of their transform.
    rt::Tween roll = rt::Tweens::Count(0, 100, 1.0f, [&calls](int) { ++calls; }).SetTarget(label);

    Begin();
    Play(0.25);
    rt::Destroy(icon);
    rt::Destroy(label);
    engine.Step(kFrame);  // the tweens still play in this frame; the objects go at its end
    // Read after the frame in which the objects went, because the tweens may still call back
    // during it. From here on the number must not change.
    const int before = calls;
    Play(1.0);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(move.active());
    EXPECT_FALSE(flight.active());
    EXPECT_FALSE(roll.active());
    EXPECT_EQ(rt::TweenManager::Current().playingCount(), 0);
}

// The complete flag goes to Kill: false leaves the object where it is, true puts it at the end and
// calls OnComplete.
struct KillCase {
    const char* name;
    bool complete;
    bool yoyo;  // an endless pulse, killed on its way back
    float finalX;
    int completions;
};

class KillTest : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

// After 0.25 s the object is at 2.5, and completing takes it to 10. The endless pulse is killed at
// 1.25 s, on its way back from 10. Its current loop ends at the start, so completing gives 0 and
// one completion despite having no last loop.
TEST_P(KillTest, KillingStopsItWhereItIsOrAtItsEnd) {
    const KillCase& c = GetParam();
    int completed = 0;
    rt::Tween tween = rt::Tweens::MoveLocal(transform, {10, 0, 0}, 1.0f).SetEase(rt::Ease::Linear);
    if (c.yoyo) tween.SetLoops(-1, rt::LoopType::Yoyo);
    tween.OnComplete([&] { ++completed; });
    Begin();
    Play(c.yoyo ? 1.25 : 0.25);
    tween.Kill(c.complete);
    // Plays on for a second to show that a killed tween neither moves the object nor completes
    // later.
    Play(1.0);
    EXPECT_NEAR(transform->localPosition().x, c.finalX, kTolerance);
    EXPECT_EQ(completed, c.completions);
    EXPECT_FALSE(tween.active());
}

INSTANTIATE_TEST_SUITE_P(Kills, KillTest,
                         ::testing::Values(KillCase{"WhereItIs", false, false, 2.5f, 0},
                                           KillCase{"Completed", true, false, 10.0f, 1},
                                           KillCase{"EndlessCompletedAtTheEndOfItsLoop", true, true, 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ASequenceRefusesATweenAlreadyPlaying) {
    rt::Tween move = rt::Tweens::MoveLocal(transform, {10, 0, 0}, 1.0f).SetEase(rt::Ease::Linear);
    Begin();
    CapturedLog log;
    rt::TweenSequence sequence = rt::Tweens::Sequence();
    // A tween that is already playing stays with the manager: the append is logged and ignored.
    // The move goes on alone and reaches 5 after half a second, as if the sequence did not exist.
    sequence.Append(move);
    EXPECT_NE(log.text().find("already playing"), std::string::npos);
    Play(0.5);
    EXPECT_NEAR(transform->localPosition().x, 5.0f, kTolerance);
    EXPECT_TRUE(move.active());
}

}  // namespace
