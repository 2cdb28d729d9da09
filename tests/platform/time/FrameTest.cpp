/*
 * Drives the engine frame by frame with chosen frame lengths and checks what runs, in which order
 * and with which clock values. Objects are created without naming an engine, so each test makes
 * its engine first. Behaviours, hooks and posted work write into a shared journal or count their
 * calls, and the test compares that record after Step returns. The remaining tests cover the fixed
 * step count, the scaled and real clocks, and the state left behind when a step throws.
 */
#include "platform/scene/Journal.hpp"

#include "platform/MainQueue.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"

#include <gtest/gtest.h>

namespace {

using testing_rt::Journal;
using Lines = std::vector<std::string>;

// Writes each phase it sees, and keeps one sequence per wait kind going.
class PhaseRecorder : public rt::Behaviour {
public:
    // Keeps a reference, so the journal has to outlive the behaviour. The test declares it before
    // the engine, whose teardown therefore comes first.
    explicit PhaseRecorder(Journal& journal) : journal_(journal) {}

protected:
    void Start() override {
        // Each sequence runs at once up to its first wait, so starting them writes nothing. The
        // zero-length waits resume in every later frame, which puts each wait kind's place in the
        // frame into the journal.
        StartCoroutine(Every(rt::NextFrame{}, "NextFrame"));
        StartCoroutine(Every(rt::WaitForSeconds{0.0f}, "Seconds"));
        StartCoroutine(Every(rt::WaitForSecondsRealtime{0.0f}, "Realtime"));
        StartCoroutine(Every(rt::WaitForEndOfFrame{}, "EndOfFrame"));
        StartCoroutine(Every(rt::WaitForFixedUpdate{}, "FixedWait"));
    }
    void FixedUpdate() override { journal_.Add("FixedUpdate"); }
    void Update() override { journal_.Add("Update"); }
    void LateUpdate() override { journal_.Add("LateUpdate"); }
    void OnDestroy() override { journal_.Add("Destroy"); }

private:
    // Both parameters are taken by value and so live in the coroutine frame. A reference to the
    // label would dangle, as the temporary string is gone once the call in Start is over.
    template <class Wait>
    rt::Co Every(Wait wait, std::string label) {
        for (;;) {
            co_await wait;
            journal_.Add(label);
        }
    }
    Journal& journal_;
};

TEST(Frame, PhasesRunInTheContractOrder) {
    Journal journal;
    rt::Engine engine;
    for (auto phase : {rt::FramePhase::Input, rt::FramePhase::PhysicsSync, rt::FramePhase::Tweens,
                       rt::FramePhase::Render}) {
        static const char* names[] = {"Input", "PhysicsSync", "Tweens", "Render"};
        // The enum value is the index into names, so the array must follow the order of the
        // enumerators. The phase is captured by copy because the loop variable is gone when the
        // hook runs.
        engine.AddHook(phase, [&journal, phase] { journal.Add(names[static_cast<int>(phase)]); });
    }
    auto* go = rt::GameObject::Create("Recorder");
    go->AddComponent<PhaseRecorder>(journal);
    engine.Step(0.02);  // first frame: one fixed step, before Start
    // Drops the lines of the first frame, in which the sequences were only just started, so the
    // next frame is compared on its own.
    journal.Take();

    rt::MainQueue::Instance().Post([&journal] { journal.Add("MainQueue"); });
    // Destruction is put off to the end of the frame: the object still goes through all phases of
    // the next step, and Destroy comes last. The 0.02 s frame is one fixed step long, so the fixed
    // lines appear once.
    rt::Destroy(go);
    engine.Step(0.02);
    EXPECT_EQ(journal.Take(), (Lines{"MainQueue", "Input", "FixedUpdate", "PhysicsSync", "FixedWait", "Update",
                                     "NextFrame", "Seconds", "Realtime", "Tweens", "LateUpdate", "Render",
                                     "EndOfFrame", "Destroy"}));
}

TEST(Frame, HooksCanBeRemovedEvenWhileRunning) {
    rt::Engine engine;
    int runs = 0;
    rt::Engine::HookId self = 0;
    // The hook captures self by reference because the id is known only after AddHook returns. It
    // is set by the time Step calls the hook.
    self = engine.AddHook(rt::FramePhase::Render, [&] {
        ++runs;
        engine.RemoveHook(self);
    });
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_EQ(runs, 1);
}

// One row: frames of frameSeconds real time each at the given scale, and the fixed steps expected
// over all of them.
struct FixedCase {
    double frameSeconds;
    float timeScale;
    int frames;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

// Steps are 0.02 s of scaled time, and the remainder carries over between frames: six frames of
// 1/60 s make 0.1 s and so 5 steps. A frame adds at most 1/3 s after scaling, which gives 16 steps
// for one long frame, and 50 for three because the leftovers add up to a full second.
TEST_P(FixedSteps, FollowScaledTime) {
    const auto& c = GetParam();
    rt::Engine engine;
    struct Counter : rt::Behaviour {
        int steps = 0;
        float delta = 0;
        bool flag = false;
        void FixedUpdate() override {
            ++steps;
            // Inside a fixed step deltaTime gives the step length, not the frame length. The
            // values are stored here because they are different once Step has returned.
            delta = rt::Time::deltaTime();
            flag = rt::Time::inFixedTimeStep();
        }
    };
    auto* counter = rt::GameObject::Create("Counter")->AddComponent<Counter>();
    // A frame of zero length brings the object in without using up game time, so the count starts
    // from an empty remainder.
    engine.Step(0.0);  // let it start
    rt::Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) engine.Step(c.frameSeconds);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->delta, 0.02f);
        EXPECT_TRUE(counter->flag);
    }
    EXPECT_FALSE(rt::Time::inFixedTimeStep());
}

INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(FixedCase{1.0 / 60.0, 1.0f, 6, 5},      // 0.1 s
                                           FixedCase{1.0 / 60.0, 1.0f, 600, 500},  // 10 s, no drift
                                           FixedCase{1.0 / 60.0, 0.0f, 60, 0},     // frozen
                                           FixedCase{1.0 / 60.0, 0.5f, 12, 5},     // half speed
                                           FixedCase{0.05, 1.0f, 2, 5},            // several per frame
                                           FixedCase{1.0, 1.0f, 1, 16},            // capped to 1/3 s
                                           FixedCase{1.0 / 60.0, 100.0f, 3, 50},   // 1/3 s a frame at most
                                           FixedCase{0.5, 0.5f, 2, 25}));          // 0.25 s: under the cap

TEST(Frame, ClocksAdvanceScaledUnscaledAndReal) {
    rt::Engine engine;
    rt::Time::SetTimeScale(0.5f);
    // The cap comes after the scale: 1.0 * 0.5 is 0.5 s, cut to 1/3 s. Capping first would give
    // 1/6 s.
    engine.Step(1.0);  // a long hitch: game time moves by at most 1/3 s, real time by all of it
    EXPECT_FLOAT_EQ(rt::Time::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(rt::Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(rt::Time::time(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(rt::Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(rt::Time::realtimeSinceStartup(), 1.0f);
    EXPECT_EQ(rt::Time::frameCount(), 1u);

    engine.Step(0.25);  // under the cap
    EXPECT_FLOAT_EQ(rt::Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(rt::Time::time(), 1.0f / 3.0f + 0.125f);

    rt::Time::SetTimeScale(0.0f);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(rt::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(rt::Time::time(), 1.0f / 3.0f + 0.125f);
    // Real time keeps running while the scale is 0: 1.0 + 0.25 + 0.25 gives 1.5 s.
    EXPECT_FLOAT_EQ(rt::Time::unscaledTime(), 1.5f);
    EXPECT_FLOAT_EQ(rt::Time::realtimeSinceStartup(), 1.5f);
    EXPECT_FLOAT_EQ(rt::Time::fixedDeltaTime(), 0.02f);

    rt::Time::SetTimeScale(-1.0f);  // the clock never runs backwards
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 0.0f);
}

TEST(Frame, StepInsideAFrameIsRefusedAndNoEngineIsAnError) {
    {
        rt::Engine engine;
        struct Nested : rt::Behaviour {
            void Update() override { gameObject()->engine().Step(0.02); }
        };
        rt::GameObject::Create("N")->AddComponent<Nested>();
        EXPECT_THROW(engine.Step(0.02), std::logic_error);
        // The exception leaves through the outer Step, which must still clear its in-frame mark,
        // or every later Step would be refused.
        EXPECT_FALSE(engine.inFrame());
    }
    // The engine ended with the block above, so the static clock has nothing to read from and
    // throws instead of returning an old value.
    EXPECT_THROW(rt::Time::deltaTime(), std::logic_error);
}

}  // namespace

namespace {

TEST(Frame, AThrowingUpdateLeavesTheLoopUsable) {
    rt::Engine engine;
    struct Thrower : rt::Behaviour {
        void Update() override { throw std::runtime_error("bad frame"); }
    };
    struct Counter : rt::Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    auto* thrower = rt::GameObject::Create("T")->AddComponent<Thrower>();
    EXPECT_THROW(engine.Step(0.02), std::runtime_error);
    // Turned off so that the next steps do not throw again.
    thrower->SetEnabled(false);
    auto* counter = rt::GameObject::Create("C")->AddComponent<Counter>();  // joins at the next merge
    engine.Step(0.02);
    engine.Step(0.02);
    // Created between steps, the counter joins at the start of the next one and so sees both
    // frames.
    EXPECT_EQ(counter->updates, 2);
}

}  // namespace
