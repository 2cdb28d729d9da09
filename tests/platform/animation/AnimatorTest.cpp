/*
 * Drives an Animator frame by frame over a small two-layer controller and checks its states,
 * fades, weights and events. A test starts a state with Play or CrossFade, steps the engine
 * through Frames, then reads the result with Current or GetLayerPose. Events arrive in an EventLog
 * on the same object. Times are mostly normalized: 1 is the whole length of the clip, so the
 * expected numbers depend on the clip lengths set in MakeController.
 */
#include "platform/animation/Animator.hpp"

#include "platform/animation/AnimationFixtures.hpp"
#include "platform/animation/AnimatorOverrideController.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"
#include "platform/WarningLog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using anim_test::EventLog;
using anim_test::MakeClip;
using Events = std::vector<std::string>;

// An eighth of a second is exact in binary, so sums of frames land exactly on event times such as
// 0.25 and on clip ends, with no rounding to blur the edges.
constexpr double kFrame = 0.125;

// Leaving out the clip makes an unfilled slot, which reports a placeholder clip named after the
// state.
rt::AnimatorState State(std::string name, std::shared_ptr<rt::AnimationClip> clip = nullptr) {
    rt::AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    return state;
}

// A base layer with real clips and two numbered slots, and an upper-body layer that starts silent.
std::shared_ptr<rt::AnimatorController> MakeController() {
    auto controller = std::make_shared<rt::AnimatorController>();
    controller->SetName("Chr");
    rt::AnimatorControllerLayer base;
    base.name = "Base Layer";
    base.states = {State("idle", MakeClip("idle", 2.0f, true)),
                   State("run", MakeClip("run", 1.0f, true, {{0.25f, "OnSoundFoot"}, {0.75f, "OnSoundFoot"}})),
                   State("death", MakeClip("death", 0.5f, false)), State("ani_0"), State("ani_1")};
    rt::AnimatorControllerLayer upper;
    upper.name = "Upper";
    upper.weight = 0.0f;
    // "Shot" sits at time 0, so it is due in the first frame after a start from the beginning,
    // provided the layer has weight.
    upper.states = {State("ani_30"), State("attack", MakeClip("attack", 0.5f, false, {{0.0f, "Shot"}}))};
    // The order here fixes the layer numbers the tests use: 0 is the base, 1 the upper body.
    controller->layers = {base, upper};
    return controller;
}

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override { animator->SetController(controller); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // The helper returns a value, so it cannot use ASSERT. It records a failure for a missing
    // layer and hands back a default state, so the test goes on without reading an empty optional.
    rt::AnimatorStateInfo Current(int layer = 0) const {
        auto info = animator->GetCurrentState(layer);
        EXPECT_TRUE(info.has_value());
        return info.value_or(rt::AnimatorStateInfo{});
    }

    // Members are initialised in this order, and it matters: the engine exists before the object
    // is created, and the object before components are added to it.
    rt::Engine engine;
    std::shared_ptr<rt::AnimatorController> controller = MakeController();
    rt::GameObject* go = rt::GameObject::Create("Hero");
    EventLog* log = go->AddComponent<EventLog>();
    rt::Animator* animator = go->AddComponent<rt::Animator>();
};

TEST_F(AnimatorTest, StartsInEachLayersFirstState) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(Current(0).name, "idle");
    EXPECT_EQ(Current(1).name, "ani_30");
    EXPECT_EQ(Current(1).clipName(), "ani_30") << "an unfilled slot holds a placeholder of its own name";
    // A layer number past the last one gives no state rather than an error.
    EXPECT_FALSE(animator->GetCurrentState(2));
}

// Half of run's one second; idle, the pose fading out, is two seconds long and keeps moving.
TEST_F(AnimatorTest, CrossFadeReportsProgressAndBothWeightsEachFrame) {
    // Puts idle at 0.25 s before the fade starts; this is the 2 in the fading pose's expected time
    // below.
    Frames(2);
    animator->CrossFade("run", 0.5f);
    // An empty optional never equals 0, so this also shows that a fade is under way before any
    // frame has passed.
    EXPECT_EQ(Current().transitionProgress, 0.0f);
    const float progress[] = {0.25f, 0.5f, 0.75f};
    // The fade takes 0.5 s, so each frame adds 0.25. After frame 1, run is at 0.125 with weight
    // 0.25, while idle is at 3 * 0.125 / 2 = 0.1875 with weight 0.75.
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);
        const float p = progress[frame - 1];
        const rt::AnimatorStateInfo info = Current();
        EXPECT_EQ(info.name, "run");
        ASSERT_TRUE(info.transitionProgress) << "frame " << frame;
        EXPECT_FLOAT_EQ(*info.transitionProgress, p);
        const auto pose = animator->GetLayerPose(0).value();
        EXPECT_FLOAT_EQ(pose.current.weight, p);
        EXPECT_FLOAT_EQ(pose.current.normalizedTime, frame * 0.125f);
        ASSERT_TRUE(pose.fading);
        EXPECT_EQ(pose.fading->clip->name, "idle");
        EXPECT_FLOAT_EQ(pose.fading->weight, 1.0f - p);
        EXPECT_FLOAT_EQ(pose.fading->normalizedTime, (2 + frame) * 0.125f / 2.0f);
    }
    // The fourth frame completes the 0.5 s. Progress then disappears instead of reading 1, and the
    // old pose is gone.
    Frames(1);
    EXPECT_FALSE(Current().transitionProgress);
    const auto pose = animator->GetLayerPose(0).value();
    EXPECT_FALSE(pose.fading);
    EXPECT_FLOAT_EQ(pose.current.weight, 1.0f);
    EXPECT_FLOAT_EQ(pose.current.normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, InterruptedFadeLetsTheHeavierPoseFadeOut) {
    struct Case {
        int framesIntoFade;
        const char* fadingOut;
    };
    // One frame in, run weighs 0.25 against idle's 0.75, so idle is kept as the pose to fade out.
    // Three frames in, the weights are swapped and run is kept.
    for (const Case c : {Case{1, "idle"}, Case{3, "run"}}) {
        // Puts the layer back on idle, so the second case does not begin inside the fade to death
        // left by the first.
        animator->Play("idle", 0, 0.0f);
        animator->CrossFade("run", 0.5f);
        Frames(c.framesIntoFade);
        animator->CrossFade("death", 0.5f);
        const auto pose = animator->GetLayerPose(0).value();
        EXPECT_EQ(pose.current.clip->name, "death");
        ASSERT_TRUE(pose.fading);
        EXPECT_EQ(pose.fading->clip->name, c.fadingOut) << c.framesIntoFade << " frames into the first fade";
        // The pose that was kept starts the new fade at full weight, whatever weight it had in the
        // old one.
        EXPECT_FLOAT_EQ(pose.fading->weight, 1.0f);
    }
}

TEST_F(AnimatorTest, ZeroLengthFadeSwitchesAtOnce) {
    // The last argument is where death starts, as a fraction of its length.
    animator->CrossFade("death", 0.0f, 0, 0.5f);
    EXPECT_FALSE(Current().transitionProgress);
    EXPECT_EQ(Current().name, "death");
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, LayerWeights) {
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f) << "the authored starting weight";
    animator->SetLayerWeight(1, 0.6f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.6f);
    EXPECT_FLOAT_EQ(animator->GetLayerPose(1)->layerWeight, 0.6f);
    // Weights above 1 are cut to 1.
    animator->SetLayerWeight(1, 2.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    {
        // Collects the warnings given inside this block. The weight of layer 0 cannot be changed;
        // the attempt is answered with a warning naming the layer.
        WarningLog warnings;
        animator->SetLayerWeight(0, 0.3f);
        EXPECT_NE(warnings.Text().find("layer 0"), std::string::npos);
    }
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f) << "the base layer always plays in full";
    EXPECT_FLOAT_EQ(animator->GetLayerPose(0)->layerWeight, 1.0f);
}

TEST_F(AnimatorTest, SilentLayerSendsNoEvents) {
    animator->Play("attack");  // found on layer 1
    EXPECT_EQ(Current(1).name, "attack");
    Frames(1);
    EXPECT_EQ(log->Take(), Events{}) << "layer 1 is at weight 0";
    animator->SetLayerWeight(1, 1.0f);
    // The explicit start time is needed. Without one, a state already playing carries on, and
    // attack is by now past its event at 0.
    animator->Play("attack", 1, 0.0f);
    Frames(1);
    EXPECT_EQ(log->Take(), Events{"Shot"});
    EXPECT_EQ(Current(0).name, "idle") << "layer 0 is untouched";
}

TEST_F(AnimatorTest, OverrideReplacesPlaceholdersByName) {
    auto run2 = MakeClip("run2", 0.5f, true);
    auto list = std::make_shared<rt::AnimatorOverrideController>(controller);
    list->SetName("AnimationList");
    EXPECT_TRUE(list->SetClip("ani_1", run2));
    {
        WarningLog warnings;
        // A name the controller has no clip for is refused: the result is false, the warning names
        // the slot, and nothing is added.
        EXPECT_FALSE(list->SetClip("ani_9", run2));
        EXPECT_NE(warnings.Text().find("ani_9"), std::string::npos);
    }
    EXPECT_EQ(list->GetClip("ani_1"), run2);
    animator->SetController(list);
    EXPECT_EQ(animator->controller()->name(), "AnimationList");

    animator->Play("ani_1");
    EXPECT_EQ(Current().clipName(), "run2");
    EXPECT_FLOAT_EQ(Current().length, 0.5f);
    EXPECT_TRUE(Current().loop);
    animator->Play("ani_0");
    EXPECT_EQ(Current().clipName(), "ani_0") << "a slot left alone keeps its placeholder";

    // Another unit on the shared controller still sees its placeholders.
    auto* other = rt::GameObject::Create("Zombie")->AddComponent<rt::Animator>();
    other->SetController(controller);
    other->Play("ani_1");
    EXPECT_EQ(other->GetCurrentState(0)->clipName(), "ani_1");

    // An override on top of an override keys on the shared controller's clips too.
    auto idle = MakeClip("idle_zombie", 1.0f, true);
    // Lookups go through both lists: "ani_0" is filled by the upper one, while "ani_1" is not and
    // falls through to run2 in the lower one.
    auto layered = std::make_shared<rt::AnimatorOverrideController>(list);
    EXPECT_TRUE(layered->SetClip("ani_0", idle));
    other->SetController(layered);
    other->Play("ani_0");
    EXPECT_EQ(other->GetCurrentState(0)->clipName(), "idle_zombie");
    other->Play("ani_1");
    EXPECT_EQ(other->GetCurrentState(0)->clipName(), "run2");

    // Clearing a known slot still counts as success, so the result is true.
    EXPECT_TRUE(list->SetClip("ani_1", nullptr));
    animator->Play("ani_1", 0, 0.0f);
    EXPECT_EQ(Current().clipName(), "ani_1") << "a null clip puts the placeholder back";
}

struct EndCase {
    const char* state;
    int frames;
    float normalizedTime;
};

// Takes the whole AnimatorTest fixture and adds a parameter to it, so each case starts with a
// fresh object and animator.
class AnimatorClipEnd : public AnimatorTest, public testing::WithParamInterface<EndCase> {};

// death is a half-second one-shot, run a one-second loop.
TEST_P(AnimatorClipEnd, OneShotsClampAndLoopsWrap) {
    const EndCase& c = GetParam();
    animator->Play(c.state);
    Frames(c.frames);
    EXPECT_EQ(Current().name, c.state) << "a finished clip keeps its state and holds its pose";
    EXPECT_FLOAT_EQ(Current().normalizedTime, c.normalizedTime);
}

// Three frames are 0.375 s, or 0.75 of death's half second; from the fourth on it stays at 1.
// Eight frames are exactly one pass of run, which reads as 0 and not 1, and ten give 0.25.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorClipEnd,
                         testing::Values(EndCase{"death", 3, 0.75f}, EndCase{"death", 4, 1.0f}, EndCase{"death", 9, 1.0f},
                                         EndCase{"run", 7, 0.875f}, EndCase{"run", 8, 0.0f}, EndCase{"run", 10, 0.25f}));

TEST_F(AnimatorTest, EventsFireOncePerPassAcrossTheWrap) {
    animator->Play("run");
    // The log is emptied after each frame, so each entry counts that frame alone. Index 2 covers
    // 0.25 to 0.375 s and index 6 covers 0.75 to 0.875 s; the second pass adds 8 to both.
    std::vector<int> perFrame;
    for (int frame = 0; frame < 16; ++frame) {  // two passes
        Frames(1);
        perFrame.push_back(static_cast<int>(log->Take().size()));
    }
    // Each frame covers [start, end): the steps at 0.25 and 0.75 of a pass land in frames 3 and 7.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}));
}

TEST_F(AnimatorTest, NoEventsOrTimeAtTimeScaleZero) {
    animator->Play("run", 0, 0.25f);  // on a footstep
    rt::Time::SetTimeScale(0.0f);
    // These frames cover no time, so the event at 0.25 stays due and is not sent eight times. The
    // first frame that moves sends it once.
    Frames(8);
    EXPECT_EQ(log->Take(), Events{});
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f);
    // The scale is set through a static call rather than on the animator, so it has to be put back
    // before the next frame can move.
    rt::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_EQ(log->Take(), Events{"OnSoundFoot"});
}

TEST_F(AnimatorTest, FadingPoseAndDisabledReceiversStaySilent) {
    animator->Play("run", 0, 0.125f);
    // The fade is half of idle's two seconds. In its eight frames run moves from 0.125 past both
    // footsteps, yet as the outgoing pose it sends neither.
    animator->CrossFade("idle", 0.5f);  // one second, over run's 0.25 and 0.75
    Frames(8);
    EXPECT_EQ(log->Take(), Events{});

    animator->Play("run", 0, 0.125f);
    log->SetEnabled(false);
    // Two frames take run from 0.125 to 0.375, over the footstep at 0.25, so only the disabled log
    // explains the silence.
    Frames(2);
    EXPECT_EQ(log->Take(), Events{});
}

TEST_F(AnimatorTest, ReceiverMayDestroyTheObject) {
    // Destroys its own object while the event is still being handed out. The override is private
    // but is reached through the public receiver interface.
    class Killer : public rt::Behaviour, public rt::AnimationEventReceiver {
        void OnAnimationEvent(const std::string&) override { rt::DestroyImmediate(gameObject()); }
    };
    // Writes into a list owned by the test, because its own members are gone by the time the
    // result is checked.
    class Witness : public rt::Behaviour, public rt::AnimationEventReceiver {
    public:
        explicit Witness(Events& heard) : heard_(heard) {}
        void OnAnimationEvent(const std::string& function) override { heard_.push_back(function); }

    private:
        Events& heard_;
    };
    Events afterwards;
    // Reads as false once the object is destroyed, which a raw pointer cannot tell. After the
    // frame below, go, log and animator must not be used.
    const rt::Ref<rt::GameObject> hero(go);
    go->AddComponent<Killer>();
    // Added after Killer, so it is the receiver that could still be called once the object is
    // gone.
    go->AddComponent<Witness>(afterwards);
    // Starts on a footstep, so the very first frame sends an event.
    animator->Play("run", 0, 0.25f);
    Frames(1);
    EXPECT_FALSE(hero);
    EXPECT_EQ(afterwards, Events{}) << "nothing reaches a receiver destroyed with its object";
}

TEST_F(AnimatorTest, PlayAtNormalizedTime) {
    animator->Play("run", 0, 0.5f);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.625f);
    animator->Play("run");
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.625f) << "no time given: the playing state carries on";
    animator->Play("run", 0, 0.0f);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.0f);
    animator->Play("death");
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.0f) << "no time given: another state starts from its beginning";
    animator->Play("run", 0, 1.75f);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.75f) << "a loop wraps the start";
}

TEST_F(AnimatorTest, StateStartedInAnUpdateMovesInThatFrame) {
    // Restarts run from 0 in each Update. The animator must move after the updates of a frame: if
    // it moved first, the time would read 0 at the end of the frame instead of 0.125.
    class Director : public rt::Behaviour {
    public:
        explicit Director(rt::Animator& animator) : animator_(animator) {}
        void Update() override { animator_.Play("run", 0, 0.0f); }

    private:
        rt::Animator& animator_;
    };
    go->AddComponent<Director>(*animator);  // added after the animator
    Frames(1);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.125f);
}

TEST_F(AnimatorTest, UnknownStatesAreRefusedWithAWarning) {
    WarningLog warnings;
    animator->Play("nope");
    animator->CrossFade("attack", 0.1f, 0);  // a state of layer 1 only
    EXPECT_EQ(Current().name, "idle");
    // One warning for the unknown name and one for a state that exists, but not on the layer asked
    // for.
    EXPECT_EQ(warnings.Lines(), 2);
    EXPECT_TRUE(animator->HasState(1, "attack"));
    EXPECT_FALSE(animator->HasState(0, "attack"));
}

TEST_F(AnimatorTest, StopFreezesUntilTheNextPlay) {
    animator->Play("run", 0, 0.125f);
    animator->Stop();
    EXPECT_FALSE(animator->playing());
    Frames(4);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.125f);
    EXPECT_EQ(log->Take(), Events{});
    // Without a start time, Play goes on from where Stop froze the state, so one frame leads from
    // 0.125 to 0.25.
    animator->Play("run");
    Frames(1);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, PlaysOnlyWhileActiveAndRewindsOnDeactivation) {
    // Moves the weight away from its authored 0, so that the return to 0 on deactivation can be
    // seen.
    animator->SetLayerWeight(1, 1.0f);
    animator->Play("run", 0, 0.5f);
    go->SetActive(false);
    EXPECT_EQ(Current().name, "idle");
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    animator->Play("run");
    Frames(2);
    EXPECT_EQ(Current().name, "idle") << "refused while inactive";
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.0f);

    go->SetActive(true);
    Frames(1);
    // One frame of idle's two seconds: 0.125 / 2. Playback starts again from the first state, and
    // the refused Play has left nothing behind.
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.0625f);
}

}  // namespace
