/*
 * Plays simulated reward videos behind the overlay and checks its countdown, close button,
 * progress bar and the events the game receives. StartVideo loads, shows and clears the event log;
 * Run then advances time frame by frame, so each later Take() returns only what happened since the
 * last one. Times in the tests add up from the frame in which the video starts.
 */
#include "platform/ui/ShotFile.hpp"
#include "platform/ui/UiFixture.hpp"

#include "platform/ads/AdEvents.hpp"
#include "platform/ads/SimulatedAdsSdk.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/ads/RewardVideoOverlay.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"

namespace {

using Log = std::vector<std::string>;

// The overlay on a UI root drives the simulated SDK (1.5 s loads, 5 s videos, closable at 2 s)
// through ordinary 1/60 s frames.
class RewardVideoOverlayTest : public testing_ui::UiTest {
protected:
    RewardVideoOverlayTest() {
        overlay = Place("Overlay", {0, 0})->AddComponent<rt::ui::RewardVideoOverlay>();
        overlay->Bind(sdk);
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.2 s is 12 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) Frame();
    }

    // Loads and starts a video; the overlay is on screen from the next frame.
    void StartVideo() {
        sdk.LoadRewardVideo({}, events.Load());
        // Just past the 1.5 s load, so the ad has arrived and can be shown.
        Run(1.6);
        ASSERT_TRUE(events.kept);
        sdk.SetInteractionListener(*events.kept, events.Interaction());
        sdk.Show(*events.kept);
        Frame();
        events.Take();
    }

    void TapClose() {
        Frame([](rt::Input& in) {
            // UI (-580, 300), near the top-left corner, at one pixel per unit.
            in.pointer().MoveTo({640 - 580, 360 + 300});
            in.pointer().Press(0);
            in.pointer().Release(0);
        });
    }

    rt::SimulatedAdsSdk sdk;
    AdEvents events;
    rt::ui::RewardVideoOverlay* overlay = nullptr;
};

TEST_F(RewardVideoOverlayTest, WatchedThroughItCountsDownAndCompletesAfterTheDuration) {
    EXPECT_FALSE(overlay->showing());
    StartVideo();
    ASSERT_TRUE(overlay->showing());
    EXPECT_EQ(overlay->countdown()->text, "5");
    testing_ui::KeepShot(Render(), "RewardVideo-start");

    Run(1.8);  // ~1.85 s in: not closable yet, and a tap where the button will be does nothing
    EXPECT_FALSE(overlay->closeButton()->activeSelf());
    // The countdown rounds up: about 3.15 s are left, shown as 4.
    EXPECT_EQ(overlay->countdown()->text, "4");
    TapClose();
    EXPECT_TRUE(sdk.IsShowing());

    Run(3.0);  // ~4.9 s: still playing
    EXPECT_TRUE(overlay->showing());
    EXPECT_TRUE(overlay->closeButton()->activeSelf());
    EXPECT_EQ(overlay->countdown()->text, "1");
    EXPECT_EQ(events.Take(), Log{});

    Run(0.2);
    EXPECT_FALSE(overlay->showing());
    EXPECT_EQ(events.Take(), kCompletedEvents);
}

TEST_F(RewardVideoOverlayTest, TheCloseButtonComesAtItsTimeAndSkipsTheVideo) {
    StartVideo();
    EXPECT_EQ(overlay->hint()->text, rt::ui::RewardVideoOverlay::kWatchHint);
    Run(2.0);
    ASSERT_TRUE(overlay->closeButton()->activeSelf());
    EXPECT_EQ(overlay->hint()->text, rt::ui::RewardVideoOverlay::kCloseHint) << "the player is told what closing costs";
    // About 2.02 s of 5 s have played, a fill of 0.403.
    EXPECT_NEAR(overlay->progressBar()->fillAmount, 0.4f, 0.01f);
    testing_ui::KeepShot(Render(), "RewardVideo-closable");

    TapClose();
    Frame();
    EXPECT_FALSE(sdk.IsShowing());
    EXPECT_FALSE(overlay->showing());
    EXPECT_EQ(events.Take(), (Log{"skipped", "closed"}));
}

TEST_F(RewardVideoOverlayTest, PlaysOnInRealTimeWhileTheGameIsPaused) {
    StartVideo();
    rt::Time::SetTimeScale(0.0f);
    Run(5.1);
    // The time scale is static and would carry over into later tests, so it is restored before the
    // check.
    rt::Time::SetTimeScale(1.0f);
    EXPECT_EQ(events.Take(), kCompletedEvents);
}

}  // namespace
