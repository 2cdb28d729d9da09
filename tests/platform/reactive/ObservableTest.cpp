/*
 * Tests the time-based streams by stepping an engine through frames of a chosen length and
 * recording when values arrive. Timers, intervals, throttling and sampling run on the real or the
 * game clock at several time scales, which shows which clock each one follows. Further tests
 * cancel or start streams from inside callbacks to pin down when that takes effect. Streams are
 * subscribed before the frames run, because values are delivered during engine.Step.
 */
#include "platform/reactive/Observable.hpp"

#include "platform/reactive/Reactive.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sixty of these make one second, so a period of 1.0 ends in frame 60.
constexpr double kFrame = 1.0 / 60.0;
using Frames = std::vector<std::uint64_t>;
using rt::TimeBase;

class ObservableTest : public ::testing::Test {
protected:
    rt::Engine engine;

    // The engine is fresh for each test, so the first step is frame 1.
    void Run(int frames, double seconds = kFrame) {
        for (int i = 0; i < frames; ++i) engine.Step(seconds);
    }
};

struct TimerCase {
    const char* name;
    // A factory and not a finished stream, because the table is built before the test's engine
    // exists.
    std::function<rt::Stream<std::uint64_t>()> make;
    float timeScale;
    double frameSeconds;
    int frames;
    Frames expected;  // the frames the ticks land in
};

class TimerTest : public ObservableTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTest, TicksLandInTheFramesTheirClockReaches) {
    const TimerCase& c = GetParam();
    rt::Time::SetTimeScale(c.timeScale);
    Frames ticks;
    std::vector<std::uint64_t> values;
    c.make().Subscribe([&](std::uint64_t v) {
        ticks.push_back(rt::Time::frameCount());
        values.push_back(v);
    });
    Run(c.frames, c.frameSeconds);
    EXPECT_EQ(ticks, c.expected);
    // However many ticks share a frame, the values must count up from 0 without a gap.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], i);
}

// At half scale, 0.5 game seconds take one real second, hence frames 60 and 120. With 2.5 second
// frames the real clock reads 2.5 and then 5.0, so a one second interval gives two ticks in frame
// 1 and three in frame 2. The game clock gets less from such a frame: three ticks at 0.1 mean it
// advanced by at least 0.3 and less than 0.4 seconds.
INSTANTIATE_TEST_SUITE_P(
    Clocks, TimerTest,
    ::testing::Values(
        TimerCase{"RealTimerAtScaleZero", [] { return rt::Observable::Timer(1.0); }, 0.0f, kFrame, 150, {60}},
        TimerCase{"GameTimerAtScaleZero", [] { return rt::Observable::Timer(1.0, TimeBase::Game); }, 0.0f, kFrame,
                  150, {}},
        TimerCase{"GameTimerAtScaleOne", [] { return rt::Observable::Timer(1.0, TimeBase::Game); }, 1.0f, kFrame,
                  150, {60}},
        TimerCase{"RealIntervalAtScaleZero", [] { return rt::Observable::Interval(1.0); }, 0.0f, kFrame, 150,
                  {60, 120}},
        TimerCase{"GameIntervalAtScaleZero", [] { return rt::Observable::Interval(1.0, TimeBase::Game); }, 0.0f,
                  kFrame, 150, {}},
        TimerCase{"GameIntervalAtHalfScale", [] { return rt::Observable::Interval(0.5, TimeBase::Game); }, 0.5f,
                  kFrame, 150, {60, 120}},
        TimerCase{"RealIntervalCatchesUpAfterLongFrames", [] { return rt::Observable::Interval(1.0); }, 1.0f, 2.5, 2,
                  {1, 1, 2, 2, 2}},
        TimerCase{"GameIntervalSeesTheCappedFrame", [] { return rt::Observable::Interval(0.1, TimeBase::Game); },
                  1.0f, 2.5, 1, {1, 1, 1}},
        TimerCase{"EveryUpdateStartsNextFrame", [] { return rt::Observable::EveryUpdate(); }, 0.0f, kFrame, 3,
                  {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObservableTest, CancelledTimersNeverTick) {
    int ticks = 0;
    rt::Subscription once = rt::Observable::Timer(0.5).Subscribe([&](auto) { ++ticks; });
    rt::Subscription every = rt::Observable::Interval(0.5).Subscribe([&](auto) { ++ticks; });
    // Twenty frames are a third of a second, short of the 0.5 due time. The 60 frames after the
    // disposal go well past it.
    Run(20);
    once.Dispose();
    every.Dispose();
    Run(60);
    EXPECT_EQ(ticks, 0);
}

TEST_F(ObservableTest, AnIntervalStoppedByItsOwnTickStopsWithinTheFrame) {
    int ticks = 0;
    // Declared before it is assigned so the callback can capture it by reference and dispose of
    // it.
    rt::Subscription every;
    every = rt::Observable::Interval(1.0).Subscribe([&](std::uint64_t n) {
        ++ticks;
        if (n == 1) every.Dispose();
    });
    engine.Step(0.3);
    // The clock goes from 0.3 to 5.3. The second tick disposes of the interval, so the three that
    // are still due must not be delivered.
    engine.Step(5.0);  // five periods are due in this frame
    EXPECT_EQ(ticks, 2);
}

TEST_F(ObservableTest, TimersStartedByATickWaitTheirFullPeriod) {
    Frames ticks;
    rt::Observable::Timer(0.5).Subscribe([&](auto) {
        ticks.push_back(rt::Time::frameCount());
        // Started during frame 30, a timer of zero length still waits for frame 31. The returned
        // subscriptions are dropped in this test, and that alone doesn't cancel them.
        rt::Observable::Timer(0.0).Subscribe([&](auto) { ticks.push_back(rt::Time::frameCount()); });
    });
    Run(40);
    EXPECT_EQ(ticks, (Frames{30, 31}));
}

// Runs a callback in its first Update.
struct Host : rt::Behaviour {
    std::function<void()> onFirstUpdate;
    void Update() override {
        // Empties the member before making the call, so the callback can't run again in a later
        // Update.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
};

TEST_F(ObservableTest, StreamsStartedDuringAFrameBeginInTheNext) {
    Frames ticks;
    auto* host = rt::GameObject::Create("Host")->AddComponent<Host>();
    host->onFirstUpdate = [&] {
        rt::Observable::EveryUpdate().Subscribe([&](auto) { ticks.push_back(rt::Time::frameCount()); });
        rt::Observable::Timer(0.0).Subscribe([&](auto) { ticks.push_back(rt::Time::frameCount()); });
    };
    Run(3);
    // Both streams are started inside frame 1 and first tick in frame 2. The timer is then
    // finished, and frame 3 brings just the repeating stream.
    EXPECT_EQ(ticks, (Frames{2, 2, 3}));
}

struct ThrottleCase {
    const char* name;
    TimeBase base;
    float timeScale;
    std::vector<std::uint64_t> expected;  // the frame counts that pass
};

class ThrottleFirstTest : public ObservableTest, public ::testing::WithParamInterface<ThrottleCase> {};

TEST_P(ThrottleFirstTest, TheFirstEventPassesAndTheRestOfTheWindowIsDropped) {
    const ThrottleCase& c = GetParam();
    rt::Time::SetTimeScale(c.timeScale);
    std::vector<std::uint64_t> passed;
    // EveryUpdate numbers its values from 0, so value n arrives in frame n + 1.
    rt::Observable::EveryUpdate().ThrottleFirst(1.0, c.base).Subscribe([&](std::uint64_t n) { passed.push_back(n); });
    Run(150);
    EXPECT_EQ(passed, c.expected);
}

// In real time a one second window lets every 60th value pass. At half scale a game second lasts
// 120 frames, and at scale zero the window opened by value 0 never ends.
INSTANTIATE_TEST_SUITE_P(Clocks, ThrottleFirstTest,
                         ::testing::Values(ThrottleCase{"RealAtScaleZero", TimeBase::Real, 0.0f, {0, 60, 120}},
                                           ThrottleCase{"GameAtHalfScale", TimeBase::Game, 0.5f, {0, 120}},
                                           ThrottleCase{"GameAtScaleZero", TimeBase::Game, 0.0f, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObservableTest, AThrottledFlagPassesOnceASecondWhileItStaysSet) {
    bool alarm = false;
    std::vector<std::uint64_t> passed;
    // The filter stands before the throttle, so frames without the alarm neither pass nor open a
    // window.
    rt::Observable::EveryUpdate()
        .Where([&](std::uint64_t) { return alarm; })
        .ThrottleFirst(1.0)
        .Subscribe([&](std::uint64_t n) { passed.push_back(n); });
    Run(30);
    alarm = true;
    Run(70);  // frame counts 30 to 99
    alarm = false;
    Run(60);
    alarm = true;
    Run(10);  // frame count 160: more than a second after the last pass
    // Value 30 opens a window that ends at 90. The next one ends at 150, while the alarm is off,
    // so 160 passes as soon as the alarm is set again.
    EXPECT_EQ(passed, (std::vector<std::uint64_t>{30, 90, 160}));
}

struct SampleCase {
    const char* name;
    TimeBase base;
    float timeScale;
    std::vector<std::pair<std::uint64_t, int>> expected;  // (frame, value)
};

class SampleTest : public ObservableTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SampleTest, EachPeriodGivesItsLatestValueIfOneCame) {
    const SampleCase& c = GetParam();
    rt::Time::SetTimeScale(c.timeScale);
    rt::Reactive<int> money(0);
    std::vector<std::pair<std::uint64_t, int>> sampled;
    // Records the frame as well as the value, since a sample is delivered at the end of its period
    // and not when the value was set.
    money.AsObservable().Sample(1.0, c.base).Subscribe([&](int v) { sampled.emplace_back(rt::Time::frameCount(), v); });
    Run(10);
    money.SetValue(1);
    Run(10);
    money.SetValue(2);
    Run(110);  // the second period brings nothing
    money.SetValue(3);
    Run(60);
    EXPECT_EQ(sampled, c.expected);
}

// Values 1 and 2 both fall in the first second, so frame 60 gives just the later one. Nothing
// changes before frame 120, so that period stays silent. Value 3 is set after frame 130 and comes
// out at 180. At scale zero the game clock never completes a period.
INSTANTIATE_TEST_SUITE_P(
    Clocks, SampleTest,
    ::testing::Values(SampleCase{"RealAtScaleZero", TimeBase::Real, 0.0f, {{60, 2}, {180, 3}}},
                      SampleCase{"GameAtScaleOne", TimeBase::Game, 1.0f, {{60, 2}, {180, 3}}},
                      SampleCase{"GameAtScaleZero", TimeBase::Game, 0.0f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
