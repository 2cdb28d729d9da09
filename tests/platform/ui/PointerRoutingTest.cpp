#include "platform/ui/UiFixture.hpp"

namespace {

using Log = std::vector<std::string>;
using testing_ui::UiTest;

// Button "A" at UI (0, 0) is at screen pixel (640, 360) in a 1280 x 720 window; "B" at UI
// (-400, 0) is at (240, 360).
class PointerRoutingTest : public UiTest {
protected:
    void SetUp() override {
        MakeButton("A", {0, 0});
        MakeButton("B", {-400, 0});
    }
    static constexpr glm::vec2 kA{640, 360};
    static constexpr glm::vec2 kB{240, 360};
};

TEST_F(PointerRoutingTest, MouseClickAcrossFramesAndWithinOneFrameReachesTheHandlerOnce) {
    Frame([](rt::Input& in) {
        in.pointer().MoveTo(kA);
        in.pointer().Press(0);
    });
    EXPECT_EQ(TakeLog(), Log{"A.press"});
    Frame();
    EXPECT_EQ(TakeLog(), Log{});
    Frame([](rt::Input& in) { in.pointer().Release(0); });
    EXPECT_EQ(TakeLog(), (Log{"A.release", "A.click"}));

    Frame([](rt::Input& in) {
        in.pointer().MoveTo(kB);
        in.pointer().Press(0);
        in.pointer().Release(0);
    });
    EXPECT_EQ(TakeLog(), (Log{"B.press", "B.release", "B.click"}));
    Frame();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PointerRoutingTest, TouchTapAndItsMouseEchoReachTheHandlerOnce) {
    // SDL reports a finger as a finger and as a mouse click in the same frames.
    Frame([](rt::Input& in) {
        in.touches().Down(7, kA);
        in.pointer().MoveTo(kA);
        in.pointer().Press(0);
    });
    EXPECT_EQ(TakeLog(), Log{"A.press"});
    Frame([](rt::Input& in) {
        in.touches().Up(7, kA);
        in.pointer().Release(0);
    });
    EXPECT_EQ(TakeLog(), (Log{"A.release", "A.click"}));
    Frame();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PointerRoutingTest, TapWithinOneFrameStillPressesAndReleases) {
    Frame([](rt::Input& in) {
        in.touches().Down(1, kB);
        in.touches().Up(1, kB);
    });
    EXPECT_EQ(TakeLog(), Log{"B.press"});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"B.release", "B.click"}));
}

TEST_F(PointerRoutingTest, SeveralFingersPressSeveralButtonsAndShareOneButton) {
    Frame([](rt::Input& in) {
        in.touches().Down(1, kA);
        in.touches().Down(2, kB);
    });
    EXPECT_EQ(TakeLog(), (Log{"A.press", "B.press"}));
    EXPECT_TRUE(ui.HitTest(kA)->GetComponent<rt::ui::Button>()->pressed());

    // A third finger on A adds no press; A is let go only when its last finger lifts.
    Frame([](rt::Input& in) { in.touches().Down(3, kA + glm::vec2(10, 0)); });
    Frame([](rt::Input& in) { in.touches().Up(1, kA); });
    EXPECT_EQ(TakeLog(), Log{});
    Frame([](rt::Input& in) {
        in.touches().Up(3, kA);
        in.touches().Up(2, kB);
    });
    // Fingers are read in the order they touched down: finger 2 (on B) before finger 3 (on A).
    EXPECT_EQ(TakeLog(), (Log{"B.release", "B.click", "A.release", "A.click"}));
    EXPECT_EQ(ui.router().activePresses(), 0);
}

TEST_F(PointerRoutingTest, ReleaseAwayFromTheButtonReleasesWithoutClick) {
    Frame([](rt::Input& in) { in.touches().Down(4, kA); });
    Frame([](rt::Input& in) { in.touches().Move(4, kA + glm::vec2(0, 200)); });
    Frame([](rt::Input& in) { in.touches().Up(4, kA + glm::vec2(0, 200)); });
    EXPECT_EQ(TakeLog(), (Log{"A.press", "A.release"}));
}

TEST_F(PointerRoutingTest, PressedLookDarkensTheDefaultColourUntilTheLastRelease) {
    rt::ui::Button* a = ui.HitTest(kA)->GetComponent<rt::ui::Button>();
    a->SetDefaultColor({1.0f, 0.5f, 0.2f, 1.0f});
    rt::ui::Widget* w = a->target();
    Frame([](rt::Input& in) { in.touches().Down(1, kA); });
    EXPECT_FLOAT_EQ(w->color.g, 0.5f * 0.75f);
    Frame([](rt::Input& in) { in.touches().Up(1, kA); });
    EXPECT_FLOAT_EQ(w->color.g, 0.5f);
    a->SetIsEnabled(false);
    EXPECT_FLOAT_EQ(w->color.r, 0.5f);
}

}  // namespace
