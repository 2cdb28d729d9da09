/*
 * Runs widget tweens through whole engine frames and checks the values they leave on transforms
 * and sprites. Most tests share a slide that waits for an explicit play call and reports its end
 * by method name to a counter object. From there they cover game time against real time, turning
 * around, ping-pong and restarting. The easing curves are checked apart, as plain numbers with no
 * engine.
 */
#include "platform/ui/UiFixture.hpp"

#include "platform/time/Time.hpp"
#include "platform/ui/UiMethods.hpp"
#include "platform/ui/tween/TweenAlpha.hpp"
#include "platform/ui/tween/TweenColor.hpp"
#include "platform/ui/tween/TweenPosition.hpp"
#include "platform/ui/tween/TweenScale.hpp"

namespace {

using testing_ui::UiTest;

// Counts finish calls, so a test can tell one call from none or two.
class FinishCounter : public rt::Behaviour {
public:
    void OnTweenDone() { ++done; }
    int done = 0;
};

class WidgetTweenTest : public UiTest {
protected:
    // Runs once per suite, and the clock suite inherits it, so the method is added for that suite
    // too. The name pair must match the string given to onFinished.
    static void SetUpTestSuite() {
        rt::ui::UiMethods::Add<FinishCounter>("FinishCounter", "OnTweenDone", &FinishCounter::OnTweenDone);
    }

    // A one-second slide from x 0 to x 120, authored to wait for code.
    rt::ui::TweenPosition* Slide(bool ignoreTimeScale) {
        rt::GameObject* go = Place("Banner", {0, 0});
        // The object stays inactive while the tween is set up, so playOnEnable is already false
        // when the object is switched on; otherwise the slide could start by itself.
        go->SetActive(false);
        auto* t = go->AddComponent<rt::ui::TweenPosition>();
        t->to = {120, 0, 0};
        t->ignoreTimeScale = ignoreTimeScale;
        t->playOnEnable = false;
        t->onFinished.push_back({counter->gameObject(), "FinishCounter.OnTweenDone"});
        go->SetActive(true);
        return t;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    float x(const rt::ui::WidgetTween* t) const { return t->transform()->localPosition().x; }

    FinishCounter* counter = rt::GameObject::Create("Counter")->AddComponent<FinishCounter>();
};

struct ClockCase {
    bool ignoreTimeScale;
    float timeScale;
    float expectedX;  // after 30 frames of 1/60 s
};

// Thirty frames are half a second, so the slide reaches 60 at full speed. At scale 0.5 game time
// gives a quarter second and 30, while real time still gives 60.
const ClockCase kClockCases[] = {
    {false, 1.0f, 60.0f}, {false, 0.5f, 30.0f}, {false, 0.0f, 0.0f},
    {true, 1.0f, 60.0f},  {true, 0.5f, 60.0f},  {true, 0.0f, 60.0f},
};

class WidgetTweenClockTest : public WidgetTweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(WidgetTweenClockTest, RunsOnGameTimeOrOnRealTime) {
    const ClockCase& c = GetParam();
    rt::Time::SetTimeScale(c.timeScale);
    rt::ui::TweenPosition* t = Slide(c.ignoreTimeScale);
    t->PlayForward();
    Frames(30);
    EXPECT_NEAR(x(t), c.expectedX, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, WidgetTweenClockTest, ::testing::ValuesIn(kClockCases));

TEST_F(WidgetTweenTest, ForwardThenReverseFinishesAtEachEndAndResetJumpsBack) {
    rt::ui::TweenPosition* t = Slide(false);
    t->PlayForward();
    // Ten frames more than the slide needs, to show that it stops at 120 and reports its end once.
    Frames(70);
    EXPECT_FLOAT_EQ(x(t), 120.0f);
    EXPECT_FALSE(t->playing());
    EXPECT_EQ(counter->done, 1);

    t->PlayReverse();
    // The slide moves 2 units a frame, so 15 frames back from 120 give 90, and the 6 forward below
    // give 102.
    Frames(15);
    EXPECT_NEAR(x(t), 90.0f, 0.01f);
    t->PlayForward();  // turning around mid-way plays on from there
    Frames(6);
    EXPECT_NEAR(x(t), 102.0f, 0.01f);
    t->PlayReverse();
    Frames(120);
    EXPECT_FLOAT_EQ(x(t), 0.0f);
    // One finish for each end reached; the turn at 90 and the one at 102 add none.
    EXPECT_EQ(counter->done, 2);

    t->PlayForward();
    Frames(30);
    // The position is checked with no frame in between, so the reset itself must write the start
    // value.
    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(x(t), 0.0f);
}

TEST_F(WidgetTweenTest, PingPongTurnsAroundAndNeverFinishes) {
    rt::ui::TweenPosition* t = Slide(false);
    t->style = rt::ui::TweenStyle::PingPong;
    t->PlayForward();
    Frames(90);  // 1.5 s: out and half way back
    EXPECT_NEAR(x(t), 60.0f, 0.01f);
    EXPECT_FALSE(t->forward());
    // From 60 on the way back, 30 frames reach 0 and 30 more return to 60, now moving forward.
    Frames(60);
    EXPECT_NEAR(x(t), 60.0f, 0.01f);
    EXPECT_TRUE(t->forward());
    EXPECT_EQ(counter->done, 0);
}

TEST_F(WidgetTweenTest, RestartingAnObjectReplaysItsPulseFromTheStart) {
    rt::GameObject* star = Place("Star", {0, 0});
    AddSprite(star, 40, 40, "star");
    auto* pulse = star->AddComponent<rt::ui::TweenScale>();
    pulse->from = glm::vec3(1.0f);
    pulse->to = glm::vec3(2.0f);
    pulse->duration = 0.5f;
    // The curve's value blends from and to: halfway it is 1, giving scale 2, and at the end it is
    // 0, giving scale 1 again.
    pulse->curve = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};  // up and back down
    auto* fade = star->AddComponent<rt::ui::TweenAlpha>();
    fade->duration = 0.5f;
    auto* tint = star->AddComponent<rt::ui::TweenColor>();
    tint->from = {1, 1, 1, 1};
    tint->to = {1, 0, 0, 1};
    tint->duration = 0.5f;
    auto scale = [star] { return star->transform()->localScale().x; };
    auto* sprite = star->GetComponent<rt::ui::Sprite>();

    // No play call is made here; the three tweens start by themselves. Halfway through, the fade
    // from 1 to 0 and the tint's green both stand at 0.5.
    Frames(15);  // a quarter second: the top of the pulse
    EXPECT_NEAR(scale(), 2.0f, 0.01f);
    EXPECT_NEAR(sprite->alpha, 0.5f, 0.01f);
    EXPECT_NEAR(sprite->color.g, 0.5f, 0.01f);
    Frames(30);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->alpha, 0.0f);

    // Start values must be back before the next frame, and the 15 frames after that must reach the
    // top again, which shows that the time was rewound too.
    star->Restart();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->alpha, 1.0f);
    EXPECT_EQ(sprite->color, (rt::Color{1, 1, 1, 1}));
    Frames(15);
    EXPECT_NEAR(scale(), 2.0f, 0.01f);
}

// A point on a curve: progress t from 0 to 1, and the eased progress expected there.
struct EaseCase {
    rt::ui::TweenEase ease;
    float t, expected;
};

TEST(WidgetTweenEase, CurvesStartAtZeroEndAtOneAndBendTheMiddle) {
    // EaseIn squares t, so 0.5 gives 0.25, and EaseOut mirrors it to 0.75. EaseInOut joins two
    // halves: 2 * 0.25 * 0.25 is 0.125. BounceOut first touches 1 at 1 / 2.75, the end of its
    // first arc.
    const EaseCase cases[] = {
        {rt::ui::TweenEase::Linear, 0.25f, 0.25f},    {rt::ui::TweenEase::EaseIn, 0.5f, 0.25f},
        {rt::ui::TweenEase::EaseOut, 0.5f, 0.75f},    {rt::ui::TweenEase::EaseInOut, 0.25f, 0.125f},
        {rt::ui::TweenEase::EaseInOut, 0.75f, 0.875f}, {rt::ui::TweenEase::BounceOut, 1.0f / 2.75f, 1.0f},
        {rt::ui::TweenEase::BounceIn, 0.0f, 0.0f},     {rt::ui::TweenEase::BounceOut, 1.0f, 1.0f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(rt::ui::WidgetTween::Ease(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

}  // namespace
