#include "platform/ui/UiFixture.hpp"

#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/ScrollView.hpp"

#include <cmath>

namespace {

using Log = std::vector<std::string>;
using testing_ui::UiTest;

// A stage list: a 400 x 100 window at the screen centre over ten 100-wide buttons 130 apart, the
// first flush with the window's left edge. The content may slide left by at most 870 units.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        rt::GameObject* list = Place("StageScrollView", {0, 0});
        panel = list->AddComponent<rt::ui::Panel>();
        panel->clipping = true;
        panel->clipSize = {400, 100};
        view = list->AddComponent<rt::ui::ScrollView>();
        for (int i = 0; i < 10; ++i) MakeButton("Stage@" + std::to_string(i), {-150.0f + 130.0f * i, 0}, 100, 100, list);
        rt::Time::SetTimeScale(0.0f);  // the pause menu's list still glides
    }

    float offset() const { return view->transform()->localPosition().x; }

    // A finger from the screen centre, `step` pixels a frame for `frames` frames, then lifted.
    void Swipe(float step, int frames) {
        Frame([](rt::Input& in) { in.touches().Down(1, {640, 360}); });
        for (int i = 1; i <= frames; ++i)
            Frame([&](rt::Input& in) { in.touches().Move(1, {640 + step * i, 360}); });
        Frame([&](rt::Input& in) { in.touches().Up(1, {640 + step * frames, 360}); });
    }

    int FramesUntilSettled(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            EXPECT_NEAR(offset() + panel->clipOffset.x, 0.0f, 1e-3f) << "the window must stay put";
            if (view->settled()) return i;
        }
        return -1;
    }

    rt::ui::Panel* panel = nullptr;
    rt::ui::ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, FlingGlidesOnSlowsDownAndSettlesWithinTheLimits) {
    Swipe(-20.0f, 5);
    const float released = offset();
    EXPECT_LT(released, -100.0f) << "the release frame already glides past the finger's 100 units";
    EXPECT_LT(view->velocity().x, -500.0f);

    Frame();
    const float glided = offset();
    EXPECT_LT(glided, released);
    Frame();
    EXPECT_LT(offset() - glided, 0.0f);
    EXPECT_GT(offset() - glided, glided - released) << "each frame glides less than the one before";

    ASSERT_GT(FramesUntilSettled(600), 0);
    EXPECT_EQ(view->velocity(), glm::vec2(0.0f));
    EXPECT_LT(offset(), -150.0f);
    EXPECT_GT(offset(), -870.0f);
    EXPECT_EQ(view->RestrictOffset(), glm::vec2(0.0f));
    EXPECT_EQ(TakeLog(), (Log{"Stage@1.press", "Stage@1.release"})) << "a drag clicks nothing";
}

TEST_F(ScrollViewTest, OvershootSpringsBackToTheEdgeExactly) {
    Swipe(30.0f, 4);  // pulled right, past the first stage
    EXPECT_GT(offset(), 0.0f);
    ASSERT_GT(FramesUntilSettled(600), 0);
    EXPECT_NEAR(offset(), 0.0f, 1e-3f);

    view->MoveRelative({-5000, 0});  // far past the last stage
    ASSERT_GT(FramesUntilSettled(600), 0);
    EXPECT_NEAR(offset(), -870.0f, 1e-3f);
}

TEST_F(ScrollViewTest, ShortPressOnAListButtonStillClicks) {
    Frame([](rt::Input& in) { in.touches().Down(1, {640, 360}); });
    Frame([](rt::Input& in) { in.touches().Move(1, {645, 362}); });
    Frame([](rt::Input& in) { in.touches().Up(1, {645, 362}); });
    EXPECT_EQ(TakeLog(), (Log{"Stage@1.press", "Stage@1.release", "Stage@1.click"}));
    EXPECT_FLOAT_EQ(offset(), 0.0f);
}

}  // namespace
