// A map-selection panel through its moods: shown, it plays its appearing clip and settles into
// idle 0.7 s later; hidden, it plays its leaving clip and is switched off 0.5 s later; shown
// again, it starts over. Hidden while still appearing, it leaves without settling first.
#include "meta/MapSelect.hpp"

#include "platform/animation/AnimationFixtures.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using STATE = EnumList::MAPSELECTSTATE;
constexpr double kFrame = 1.0 / 60.0;

class MapSelectTest : public testing::Test {
protected:
    MapSelectTest() {
        panel->SetActive(false);
        clips = panel->AddComponent<rt::LegacyAnimation>();
        clips->playAutomatically = false;
        clips->clips = {anim_test::MakeClip("Start", 0.7f, false), anim_test::MakeClip("Idle", 1.0f, true),
                        anim_test::MakeClip("End", 0.5f, false)};
        select = panel->AddComponent<MapSelect>();
        select->Ani = clips;
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.Step(kFrame);
    }

    rt::Engine engine;
    rt::GameObject* panel = rt::GameObject::Create("MapSelect");
    rt::LegacyAnimation* clips = nullptr;
    MapSelect* select = nullptr;
};

// What happens at a step, and what the panel is then.
struct Step {
    enum { Wait, Show, Hide } act;
    double seconds;  // waited after the act
    STATE state;
    const char* clip;
    bool shown;
};

TEST_F(MapSelectTest, AppearsSettlesLeavesAndStartsOverWhenShownAgain) {
    const std::vector<Step> steps = {
        {Step::Show, 0.65, STATE::Start, "Start", true},  // still appearing
        {Step::Wait, 0.10, STATE::Idle, "Idle", true},    // settled after 0.7 s
        {Step::Wait, 2.00, STATE::Idle, "Idle", true},    // and stays so
        {Step::Hide, 0.45, STATE::End, "End", true},      // leaving
        {Step::Wait, 0.10, STATE::End, "End", false},     // gone 0.5 s after
        {Step::Show, 0.30, STATE::Start, "Start", true},  // shown again: from the start
        {Step::Hide, 0.30, STATE::End, "End", true},      // hidden while appearing: leaves at once
        {Step::Wait, 0.25, STATE::End, "End", false},     // never settling on the way
    };
    double at = 0.0;
    for (const Step& step : steps) {
        if (step.act == Step::Show) panel->SetActive(true);
        if (step.act == Step::Hide) select->Hide();
        Run(step.seconds);
        at += step.seconds;
        SCOPED_TRACE(at);
        EXPECT_EQ(select->State, step.state);
        EXPECT_EQ(panel->activeSelf(), step.shown);
        if (step.shown) EXPECT_TRUE(clips->IsPlaying(step.clip));
    }
}

}  // namespace
