/*
 * Checks LegacyAnimation, which plays one clip at a time by name and has a default clip that
 * starts when its object becomes active. The fixture sets up a door with a looping idle and a
 * one-shot opening, then steps whole frames and reads IsPlaying and pose. Stopping and finishing
 * both leave a pose to read; they only end the playing.
 */
#include "platform/animation/LegacyAnimation.hpp"

#include "platform/WarningLog.hpp"
#include "platform/animation/AnimationFixtures.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

namespace {

using anim_test::EventLog;
using anim_test::MakeClip;
using Events = std::vector<std::string>;

constexpr double kFrame = 0.125;

// A door: closed while idle, a half-second opening with a creak at its start.
class LegacyAnimationTest : public testing::Test {
protected:
    LegacyAnimationTest() {
        // The object is inactive while the clips are filled in, because activating it is what
        // starts the default clip. That clip must be set by then.
        door->SetActive(false);
        player = door->AddComponent<rt::LegacyAnimation>();
        log = door->AddComponent<EventLog>();
        player->clip = MakeClip("idle01", 1.0f, true);
        // The default clip is listed here as well, sharing the same object.
        player->clips = {player->clip, MakeClip("open01", 0.5f, false, {{0.0f, "Creak"}})};
        door->SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    rt::Engine engine;
    rt::GameObject* door = rt::GameObject::Create("Door");
    rt::LegacyAnimation* player = nullptr;
    EventLog* log = nullptr;
};

TEST_F(LegacyAnimationTest, PlaysItsDefaultClipWhenEnabled) {
    EXPECT_TRUE(player->IsPlaying("idle01"));
    // Twenty frames are 2.5 s, so the one-second loop is halfway through its third pass.
    Frames(20);
    EXPECT_TRUE(player->IsPlaying("idle01")) << "a looping clip goes on";
    EXPECT_FLOAT_EQ(player->pose()->normalizedTime, 0.5f);
}

struct EndCase {
    int frames;
    bool playing;
    float normalizedTime;
};

class LegacyClipEnd : public LegacyAnimationTest, public testing::WithParamInterface<EndCase> {};

TEST_P(LegacyClipEnd, OneShotStopsAfterItsLengthAndHoldsItsLastPose) {
    const EndCase& c = GetParam();
    ASSERT_TRUE(player->Play("open01"));
    Frames(c.frames);
    EXPECT_EQ(player->IsPlaying(), c.playing);
    // Both forms must agree: a held last pose counts as not playing, even when asked for by name.
    EXPECT_EQ(player->IsPlaying("open01"), c.playing);
    EXPECT_EQ(player->pose()->clip->name, "open01");
    EXPECT_FLOAT_EQ(player->pose()->normalizedTime, c.normalizedTime);
    EXPECT_EQ(log->Take(), Events{"Creak"}) << "once, however long it holds";
}

// Three frames are 0.375 s, or 0.75 of the half-second clip. The fourth reaches the end and stops
// playback in that same frame, and twelve frames change nothing more.
INSTANTIATE_TEST_SUITE_P(Cases, LegacyClipEnd,
                         testing::Values(EndCase{3, true, 0.75f}, EndCase{4, false, 1.0f}, EndCase{12, false, 1.0f}));

TEST_F(LegacyAnimationTest, PlayingAnotherClipReplacesTheFirst) {
    ASSERT_TRUE(player->Play("open01"));
    EXPECT_FALSE(player->IsPlaying("idle01"));
    // Two frames move the opening to its middle, so the 0 below can only come from a restart.
    // Animator::Play without a start time would carry on here.
    Frames(2);
    ASSERT_TRUE(player->Play("open01"));
    EXPECT_FLOAT_EQ(player->pose()->normalizedTime, 0.0f) << "playing again starts over";
}

TEST_F(LegacyAnimationTest, ClipsByName) {
    ASSERT_TRUE(player->GetClip("open01"));
    EXPECT_FLOAT_EQ(player->GetClip("open01")->length, 0.5f);
    EXPECT_FALSE(player->GetClip("ready"));
    WarningLog warnings;
    // An unknown name gives false and a warning that names it.
    EXPECT_FALSE(player->Play("ready"));
    EXPECT_NE(warnings.Text().find("ready"), std::string::npos);
    EXPECT_TRUE(player->IsPlaying("idle01")) << "a missing clip leaves the playing one alone";
}

TEST_F(LegacyAnimationTest, StopAndDeactivationEndPlayback) {
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    Frames(2);
    // The idle clip was stopped before its first frame. The pose is still there, and the two
    // frames have not moved it.
    EXPECT_FLOAT_EQ(player->pose()->normalizedTime, 0.0f);

    ASSERT_TRUE(player->Play("open01"));
    door->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->Play("open01")) << "refused while inactive";
    // Activation starts the default clip, not the opening that was playing when the object was
    // switched off.
    door->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("idle01")) << "enabling plays the default clip again";
}

}  // namespace
