/*
 * Checks coroutine sequences: when each kind of wait resumes, what stops a sequence, and that its
 * frame is destroyed when it ends. Sequences are started through a behaviour, run at once to their
 * first wait and are then resumed by the engine's Step. Tests observe them from outside through
 * frame numbers, tick counts, a journal and a live counter held by a token in the coroutine frame.
 * Sequences keep references to these, so the variables must outlive them.
 */
#include "platform/scene/Journal.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/SequenceScheduler.hpp"
#include "platform/time/Time.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>

namespace {

using testing_rt::CapturedLog;
using testing_rt::Journal;
using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;
// The first Step is frame 1, so 0 can stand for a wait that has not resumed.
constexpr std::uint64_t kNever = 0;

// Counts the live frames it sits in, so tests see that stopped sequences are torn down.
struct FrameToken {
    explicit FrameToken(int& live) : live_(live) { ++live_; }
    ~FrameToken() { --live_; }
    // A copy would lower the count a second time without having raised it.
    FrameToken(const FrameToken&) = delete;
    FrameToken& operator=(const FrameToken&) = delete;
    int& live_;
};

// Runs a callback in its first Update, so sequences start inside frame 1.
struct Host : rt::Behaviour {
    std::function<void(Host&)> onFirstUpdate;
    void Update() override {
        // The callback is taken out before it is called, so it runs once, and it stays alive in
        // the temporary until the call ends.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)(*this);
    }
};

// Test names from the case names in the tables.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest does not accept spaces or punctuation in test names, so "0.1 s, frozen" becomes
    // 01sfrozen. Names in one table must still differ after this.
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// Works for any awaitable, handles of other sequences included. The wait is kept by value in the
// coroutine frame, while the result is written through a reference that has to stay valid until
// then.
template <class Wait>
rt::Co WaitOnce(Wait wait, std::uint64_t& resumedAt) {
    co_await wait;
    resumedAt = rt::Time::frameCount();
}

// Never ends by itself. The token goes away when the coroutine frame is destroyed, so live falls
// back only if a stop really frees the frame.
rt::Co Ticker(int& ticks, int& live) {
    FrameToken token(live);
    for (;;) {
        co_await rt::NextFrame{};
        ++ticks;
    }
}

// Member order matters: the engine must exist before the object is created, and it is destroyed
// before journal and live, which its teardown may still write to through tokens and callbacks.
class SequenceTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose teardown still writes to it
    int live = 0;
    rt::Engine engine;
    rt::GameObject* go = rt::GameObject::Create("Host");
    Host* host = go->AddComponent<Host>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
};

struct WaitCase {
    const char* name;
    // Makes the sequence when called, not when the table is built, so it can be tied to the test's
    // own result variable.
    std::function<rt::Co(std::uint64_t&)> start;
    float timeScale;
    std::uint64_t expectedFrame;
};

// GoogleTest finds this by its name and prints the case name in failures instead of the raw bytes
// of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitKinds : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

// The wait begins in frame 1. 0.1 s is six frames of 1/60 s, so it ends in frame 7, and at half
// speed it takes twelve and ends in frame 13. The end of frame 1 is still ahead at that point,
// hence 1. Fixed steps come before Update, and the first 0.02 s is reached in frame 2.
TEST_P(WaitKinds, ResumeInTheExpectedFrame) {
    const auto& c = GetParam();
    std::uint64_t resumedAt = kNever;
    rt::Time::SetTimeScale(c.timeScale);
    host->onFirstUpdate = [&](Host& h) { h.StartCoroutine(c.start(resumedAt)); };
    // 120 frames are 2 s of real time, far beyond the longest wait in the table, so a result still
    // at kNever means the sequence is stuck.
    Frames(120);
    EXPECT_EQ(resumedAt, c.expectedFrame) << c.name;
}

// Started in the Update of frame 1 (t = 1/60 s), frames of 1/60 s.
INSTANTIATE_TEST_SUITE_P(
    Table, WaitKinds,
    ::testing::Values(
        WaitCase{"next frame", [](auto& at) { return WaitOnce(rt::NextFrame{}, at); }, 1.0f, 2},
        WaitCase{"next frame, frozen", [](auto& at) { return WaitOnce(rt::NextFrame{}, at); }, 0.0f, 2},
        WaitCase{"0.1 s game time", [](auto& at) { return WaitOnce(rt::WaitForSeconds{0.1f}, at); }, 1.0f, 7},
        WaitCase{"0.1 s at half speed", [](auto& at) { return WaitOnce(rt::WaitForSeconds{0.1f}, at); }, 0.5f, 13},
        WaitCase{"0.1 s, frozen", [](auto& at) { return WaitOnce(rt::WaitForSeconds{0.1f}, at); }, 0.0f, kNever},
        WaitCase{"0 s", [](auto& at) { return WaitOnce(rt::WaitForSeconds{0.0f}, at); }, 1.0f, 2},
        WaitCase{"0.1 s real", [](auto& at) { return WaitOnce(rt::WaitForSecondsRealtime{0.1f}, at); }, 0.5f, 7},
        WaitCase{"0.1 s real, frozen", [](auto& at) { return WaitOnce(rt::WaitForSecondsRealtime{0.1f}, at); }, 0.0f,
                 7},
        WaitCase{"end of frame", [](auto& at) { return WaitOnce(rt::WaitForEndOfFrame{}, at); }, 1.0f, 1},
        WaitCase{"fixed step", [](auto& at) { return WaitOnce(rt::WaitForFixedUpdate{}, at); }, 1.0f, 2},
        WaitCase{"fixed step, frozen", [](auto& at) { return WaitOnce(rt::WaitForFixedUpdate{}, at); }, 0.0f,
                 kNever}),
    CaseName<WaitCase>);

TEST_F(SequenceTest, GameTimeWaitResumesOnceTheClockRunsAgain) {
    std::uint64_t resumedAt = kNever;
    host->onFirstUpdate = [&](Host& h) { h.StartCoroutine(WaitOnce(rt::WaitForSeconds{0.1f}, resumedAt)); };
    // Frame 1 starts the wait, and frames 2 and 3 use up two of its six frames. Frames 4 to 103
    // are frozen and add nothing, so the last four are 104 to 107.
    Frames(3);  // 2/60 s of the wait have passed
    rt::Time::SetTimeScale(0.0f);
    Frames(100);
    EXPECT_EQ(resumedAt, kNever);
    rt::Time::SetTimeScale(1.0f);
    Frames(10);
    EXPECT_EQ(resumedAt, 107u);  // the remaining 4 frames
}

TEST_F(SequenceTest, RunsEagerlyUntilItsFirstWait) {
    // The journal is a parameter and not a capture: parameters are kept in the coroutine frame,
    // while captures stay in the lambda object, which can be gone when the sequence resumes.
    auto body = [](Journal& j) -> rt::Co {
        j.Add("before");
        co_await rt::NextFrame{};
        j.Add("after");
    };
    rt::CoHandle handle = host->StartCoroutine(body(journal));
    EXPECT_EQ(journal.Take(), Lines{"before"});
    EXPECT_TRUE(handle.running());
    Frames(1);
    EXPECT_EQ(journal.Take(), Lines{"after"});
    EXPECT_FALSE(handle.running());
    // With no wait in it, the sequence is over before StartCoroutine returns, so there is nothing
    // left for a handle to refer to.
    EXPECT_FALSE(host->StartCoroutine([]() -> rt::Co { co_return; }()));  // done at once: empty handle
}

// One way to end a sequence, or to leave it alone. The action gets the fixture, the owning
// behaviour and the handle, and runs between two frames.
struct StopCase {
    const char* name;
    std::function<void(SequenceTest&, Host&, rt::CoHandle&)> act;
    bool keepsRunning;
    int extraTicks = 0;  // frames it still runs before the stop takes effect
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopContracts : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

// Two frames give 2 ticks, and three more follow the action. A surviving sequence therefore
// reaches 5 and a stopped one stays at 2. Destroying the object takes effect at the end of the
// next frame, so that case gets one tick more and ends at 3.
TEST_P(StopContracts, StopOnDeactivationAndDestructionButNotOnDisable) {
    const auto& c = GetParam();
    int ticks = 0;
    rt::CoHandle handle = host->StartCoroutine(Ticker(ticks, live));
    Frames(2);
    ASSERT_EQ(ticks, 2);
    c.act(*this, *host, handle);
    Frames(3);
    // Some actions have destroyed the host by now, so the checks use just the handle and the
    // counters, which stay valid without it.
    EXPECT_EQ(handle.running(), c.keepsRunning) << c.name;
    EXPECT_EQ(ticks, c.keepsRunning ? 5 : 2 + c.extraTicks) << c.name;
    EXPECT_EQ(live, c.keepsRunning ? 1 : 0) << c.name;
}

// A handle stops its sequence whichever behaviour passes it on, but StopAllCoroutines reaches only
// the sequences of the behaviour it is called on. Deactivating the object or a parent stops
// sequences, while disabling the behaviour lets them run.
INSTANTIATE_TEST_SUITE_P(
    Table, StopContracts,
    ::testing::Values(
        StopCase{"deactivate", [](auto&, Host& h, auto&) { h.gameObject()->SetActive(false); }, false},
        StopCase{"restart", [](auto&, Host& h, auto&) { h.gameObject()->Restart(); }, false},
        StopCase{"parent deactivated",
                 [](auto&, Host& h, auto&) {
                     auto* parent = rt::GameObject::Create("Parent");
                     h.transform()->SetParent(parent->transform());
                     parent->SetActive(false);
                 },
                 false},
        StopCase{"destroy behaviour now", [](auto&, Host& h, auto&) { rt::DestroyImmediate(&h); }, false},
        StopCase{"destroy object at frame end", [](auto&, Host& h, auto&) { rt::Destroy(h.gameObject()); }, false, 1},
        StopCase{"stop by handle", [](auto&, Host& h, auto& handle) { h.StopCoroutine(handle); }, false},
        StopCase{"stop from another behaviour",
                 [](auto&, Host&, auto& handle) {
                     rt::GameObject::Create("Other")->AddComponent<Host>()->StopCoroutine(handle);
                 },
                 false},
        StopCase{"handle stop", [](auto&, Host&, auto& handle) { handle.Stop(); }, false},
        StopCase{"stop all", [](auto&, Host& h, auto&) { h.StopAllCoroutines(); }, false},
        StopCase{"disable", [](auto&, Host& h, auto&) { h.SetEnabled(false); }, true},
        StopCase{"stop all on another behaviour",
                 [](auto&, Host& h, auto&) { h.gameObject()->AddComponent<Host>()->StopAllCoroutines(); }, true}),
    CaseName<StopCase>);

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    bool ran = false;
    auto body = [](bool& ran, int& live) -> rt::Co {
        FrameToken token(live);
        ran = true;
        co_await rt::NextFrame{};
    };
    go->SetActive(false);
    CapturedLog log;
    // Calling body only makes the coroutine, and StartCoroutine is what runs it. A refusal
    // therefore leaves ran false and no token was ever made.
    rt::CoHandle handle = host->StartCoroutine(body(ran, live));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(ran);
    EXPECT_EQ(live, 0);
    EXPECT_NE(log.text().find("[warning]"), std::string::npos);
    EXPECT_NE(log.text().find("'Host'"), std::string::npos);
}

TEST_F(SequenceTest, AwaitingAnotherSequenceResumesInTheFrameItEnds) {
    // The two waiters stand on either side of the awaited sequence in starting order. Both must
    // resume in frame 7, so the one already passed over in that frame has to be visited again.
    std::uint64_t awaitedEnd = kNever, earlyWaiter = kNever, lateWaiter = kNever;
    rt::CoHandle awaited;
    auto waiter = [](rt::CoHandle& target, std::uint64_t& at) -> rt::Co {
        co_await rt::NextFrame{};  // the handle is set after this sequence started
        co_await target;
        at = rt::Time::frameCount();
    };
    host->onFirstUpdate = [&](Host& h) {
        h.StartCoroutine(waiter(awaited, earlyWaiter));  // resumed before the awaited one in a pass
        awaited = h.StartCoroutine(WaitOnce(rt::WaitForSeconds{0.1f}, awaitedEnd));
        h.StartCoroutine(waiter(awaited, lateWaiter));
    };
    Frames(10);
    EXPECT_EQ(awaitedEnd, 7u);
    EXPECT_EQ(earlyWaiter, 7u);
    EXPECT_EQ(lateWaiter, 7u);

    std::uint64_t onFinished = kNever;
    // Started between frames, so the frame count is still the 10 of the last step. A finished
    // target does not suspend the waiter, and the result is there when the call returns.
    host->StartCoroutine(WaitOnce(awaited, onFinished));  // already over: no wait at all
    EXPECT_EQ(onFinished, 10u);
}

TEST_F(SequenceTest, AwaitingAStoppedSequenceResumes) {
    int ticks = 0;
    std::uint64_t resumedAt = kNever;
    rt::CoHandle target = host->StartCoroutine(Ticker(ticks, live));
    host->StartCoroutine(WaitOnce(target, resumedAt));
    Frames(2);
    // Stop ends the target at once but does not run the waiter from inside the call. The waiter
    // resumes in the next step, which is frame 3.
    target.Stop();
    EXPECT_EQ(resumedAt, kNever);
    Frames(1);
    EXPECT_EQ(resumedAt, 3u);
}

rt::Co Inner(Journal& j, int& live) {
    FrameToken token(live);
    j.Add("inner start");
    co_await rt::NextFrame{};
    j.Add("inner end");
}

rt::Co Outer(Journal& j, int& live) {
    FrameToken token(live);
    j.Add("outer start");
    // Awaiting the Co itself runs Inner as part of this sequence, with no handle of its own.
    // Stopping the outer one therefore takes the inner one with it.
    co_await Inner(j, live);
    j.Add("outer after inner");
    co_await rt::NextFrame{};
    j.Add("outer end");
}

// Live follows the nesting: 2 while both wait, 1 once Inner has ended, and 0 after the outer one.
// Inner's end and the outer's next line fall in the same frame, so nesting costs no extra frame.
TEST_F(SequenceTest, NestedSequenceRunsInlineAndTheOuterWaitsForIt) {
    rt::CoHandle handle = host->StartCoroutine(Outer(journal, live));
    EXPECT_EQ(journal.Take(), (Lines{"outer start", "inner start"}));
    EXPECT_EQ(live, 2);
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"inner end", "outer after inner"}));
    EXPECT_EQ(live, 1);
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"outer end"}));
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(live, 0);
}

TEST_F(SequenceTest, StoppingTheOuterSequenceTearsDownTheNestedOne) {
    rt::CoHandle handle = host->StartCoroutine(Outer(journal, live));
    go->SetActive(false);
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(live, 0);
    // Activating the object again does not bring the sequence back, so the journal keeps just the
    // two lines written at the start.
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(journal.Take(), (Lines{"outer start", "inner start"}));
}

TEST_F(SequenceTest, ASequenceMayStopItselfOrHandOverToItsSuccessor) {
    rt::CoHandle self, successor;
    int ticks = 0;
    // The handle is passed by reference because it is assigned only after StartCoroutine returns.
    // By the time the sequence resumes in the next frame, it refers to itself.
    auto stopper = [](Host& h, rt::CoHandle& self, int& ticks, int& live) -> rt::Co {
        FrameToken token(live);
        co_await rt::NextFrame{};
        // A stop from inside cannot destroy the frame that is running. The code goes on to the
        // next co_await and is torn down there, so ticks reaches 1 but not 2.
        h.StopCoroutine(self);
        ++ticks;  // runs on to its next wait
        co_await rt::NextFrame{};
        ++ticks;
    };
    self = host->StartCoroutine(stopper(*host, self, ticks, live));
    Frames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(self.running());
    EXPECT_EQ(live, 0);

    int successorTicks = 0;
    auto first = [](Host& h, rt::CoHandle& next, int& ticks, int& live) -> rt::Co {
        co_await rt::NextFrame{};
        // The new sequence is added while the scheduler is going through the running ones. It
        // starts in the first of the three frames and ticks in the other two, which gives 2.
        next = h.StartCoroutine(Ticker(ticks, live));
    };
    rt::CoHandle firstHandle = host->StartCoroutine(first(*host, successor, successorTicks, live));
    Frames(3);
    EXPECT_FALSE(firstHandle.running());
    EXPECT_TRUE(successor.running());
    EXPECT_EQ(successorTicks, 2);
}

// Deactivation follows the same rule as a stop by handle: the line after SetActive still runs, and
// the frame is destroyed at the next wait.
TEST_F(SequenceTest, DeactivatingItsOwnObjectFromInsideEndsTheSequenceSafely) {
    int ticks = 0;
    auto body = [](rt::GameObject& go, int& ticks, int& live) -> rt::Co {
        FrameToken token(live);
        co_await rt::NextFrame{};
        go.SetActive(false);
        ++ticks;
        co_await rt::NextFrame{};
        ++ticks;
    };
    rt::CoHandle handle = host->StartCoroutine(body(*go, ticks, live));
    Frames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(handle.running());
}

TEST_F(SequenceTest, AnExceptionEndsOnlyThatSequenceAndIsLogged) {
    int ticks = 0;
    auto thrower = [](int& live) -> rt::Co {
        FrameToken token(live);
        co_await rt::NextFrame{};
        throw std::runtime_error("boom");
    };
    // Takes the nested sequence by value, so its frame belongs to the outer one and is freed
    // together with it.
    auto outer = [](rt::Co inner, Journal& j) -> rt::Co {
        co_await std::move(inner);
        j.Add("outer continued");
    };
    rt::CoHandle other = host->StartCoroutine(Ticker(ticks, live));
    CapturedLog log;
    // The exception passes through the awaiting sequence and ends it too, so "outer continued" is
    // never written. Step itself does not throw, and the unrelated ticker keeps the one token that
    // is still alive.
    rt::CoHandle failing = host->StartCoroutine(outer(thrower(live), journal));
    Frames(2);
    EXPECT_FALSE(failing.running());
    EXPECT_TRUE(other.running());
    EXPECT_EQ(journal.Take(), Lines{});
    EXPECT_EQ(live, 1);
    EXPECT_NE(log.text().find("boom"), std::string::npos);
}

TEST_F(SequenceTest, QuitTearsDownRunningSequences) {
    int ticks = 0;
    rt::CoHandle handle = host->StartCoroutine(Ticker(ticks, live));
    // Everything is torn down inside the call, without another Step, so the checks can follow
    // directly.
    engine.Quit();
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(live, 0);
    EXPECT_EQ(engine.sequences().runningCount(), 0);
}

}  // namespace
