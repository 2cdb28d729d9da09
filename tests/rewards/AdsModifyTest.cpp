/*
 * Drives AdsModify through loading, showing and paying for videos, with an SDK whose answers are
 * queued in advance. A test queues the answer first, then lets frames run so that it reaches
 * AdsModify; sdk.Tick() moves on answers scripted to take several ticks. A press with a video
 * ready ends in the completed or the skipped callback, and the next video is loaded after the
 * close. A press without one opens a dialog, which the headless service keeps for the test to
 * read, and neither callback runs.
 */
#include "rewards/AdsModify.hpp"

#include "platform/MainQueue.hpp"
#include "platform/ads/ScriptedAdsSdk.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/HeadlessDialogService.hpp"
#include "platform/time/Engine.hpp"
#include "rewards/NativePopupManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// An AdsModify on a scripted SDK, its dialogs caught by a headless service.
class AdsModifyTest : public ::testing::Test {
protected:
    // The main queue is shared by the whole process, so calls left over from an earlier test are
    // run off before this one starts. The SDK is set before any AdsModify exists.
    AdsModifyTest() {
        rt::MainQueue::Instance().Drain();
        AdsModify::SetSdk(&sdk);
        auto* popups = rt::GameObject::Create("NativePopupManager")->AddComponent<NativePopupManager>();
        popups->UseService(dialogs);
    }
    // AdsModify holds the SDK statically while sdk is a member here. This body runs before the
    // members are destroyed, so the pointer is cleared before its target goes.
    ~AdsModifyTest() override { AdsModify::SetSdk(nullptr); }

    // Made after the test has scripted the first load.
    AdsModify& Ads() {
        if (!ads) ads = rt::GameObject::Create("AdsModify")->AddComponent<AdsModify>();
        return *ads;
    }

    void Frame() { engine.Step(1.0 / 60.0); }

    // Plays the next video to its scripted end.
    void Show() {
        Ads().ShowVideo([this] { ++completed; }, [this] { ++skipped; });
        Frame();
        Frame();
    }

    rt::Engine engine;
    rt::ScriptedAdsSdk sdk;
    std::shared_ptr<rt::HeadlessDialogService> dialogs = std::make_shared<rt::HeadlessDialogService>();
    AdsModify* ads = nullptr;
    int completed = 0;
    int skipped = 0;
};

TEST_F(AdsModifyTest, LoadsOneVideoOnceTheSdkIsUpWithTheGamesSlot) {
    sdk.QueueLoadReady();
    // Set after the component is made but before its first frame. The request must therefore carry
    // the slot as it stands when the SDK comes up.
    Ads().videoSlotId = "slot-7";
    EXPECT_FALSE(Ads().IsVideoReady());
    Frame();  // initialised; the load is answered on the next drain
    Frame();
    EXPECT_TRUE(Ads().IsVideoReady());
    ASSERT_EQ(sdk.LoadRequests().size(), 1u);
    const rt::AdSlot& slot = sdk.LoadRequests()[0];
    EXPECT_EQ(slot.slotId, "slot-7");
    EXPECT_TRUE(slot.supportDeepLink);
    EXPECT_EQ(slot.imageWidth, 1080);
    EXPECT_EQ(slot.imageHeight, 1920);
    EXPECT_EQ(slot.userId, "user123");
    EXPECT_EQ(slot.mediaExtra, "media_extra");
}

struct VideoCase {
    const char* name;
    std::function<void(rt::ScriptedAdsSdk&)> script;
    int completed;
    int skipped;
};

// Each case gets its own SDK and its own AdsModify, so the request counts start from zero. The two
// counters show that an outcome runs exactly one callback, also when the completion comes after
// the close.
TEST_F(AdsModifyTest, EveryVideoOutcomePaysAtMostOnceAndTheNextVideoLoads) {
    const VideoCase cases[] = {
        {"watched to the end", [](auto& sdk) { sdk.QueueShowCompleted(); }, 1, 0},
        {"watched over three ticks", [](auto& sdk) { sdk.QueueShowCompleted(3); }, 1, 0},
        {"closed early", [](auto& sdk) { sdk.QueueShowSkipped(); }, 0, 1},
        {"failed while playing", [](auto& sdk) { sdk.QueueShowError(); }, 0, 1},
        {"completion reported after closing", [](auto& sdk) { sdk.QueueShowCompletedAfterClose(); }, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::ScriptedAdsSdk local;
        AdsModify::SetSdk(&local);
        local.QueueLoadReady();
        auto* one = rt::GameObject::Create("AdsModify")->AddComponent<AdsModify>();
        Frame();
        Frame();
        ASSERT_TRUE(one->IsVideoReady());
        c.script(local);
        // The second scripted load answers the request made after the close. With the first load
        // that makes the two requests expected below.
        local.QueueLoadReady();
        int done = 0;
        int skip = 0;
        one->ShowVideo([&done] { ++done; }, [&skip] { ++skip; });
        // Checked before any frame runs: the video must be used up by the call itself, not by a
        // later step.
        EXPECT_FALSE(one->IsVideoReady()) << "a second press must not find the same video";
        // The longest script takes three ticks; the fourth round leaves room for what follows the
        // close.
        for (int tick = 0; tick < 4; ++tick) {
            local.Tick();
            Frame();
        }
        EXPECT_EQ(done, c.completed);
        EXPECT_EQ(skip, c.skipped);
        EXPECT_EQ(local.LoadRequests().size(), 2u) << "the next video loads after the close";
        EXPECT_TRUE(one->IsVideoReady());
        EXPECT_EQ(dialogs->OpenCount(), 0u);
        // Destroyed, and given a frame, while the SDK local to this round still exists.
        rt::Destroy(one->gameObject());
        Frame();
    }
}

TEST_F(AdsModifyTest, AFailedLoadLeavesNoVideoAndAPressTellsThePlayerAndLoadsAgain) {
    sdk.QueueLoadError(0, 40020, "no fill");
    Ads();
    Frame();
    Frame();
    EXPECT_FALSE(Ads().IsVideoReady());
    // The retry stays unanswered until the five ticks further down, so the second press falls in
    // the middle of a load.
    sdk.QueueLoadReady(5);
    Show();
    // Both counters only go up, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(completed + skipped, 0);
    ASSERT_EQ(dialogs->OpenCount(), 1u);
    // The scene holds no Manager here, and the dialog comes in Chinese.
    EXPECT_EQ(dialogs->Front()->title, "播放失败");
    EXPECT_EQ(dialogs->Front()->text, "广告还没准备好");
    EXPECT_EQ(dialogs->Front()->Button(rt::DialogChoice::Positive).text, "好的");
    EXPECT_FALSE(dialogs->Front()->Offers(rt::DialogChoice::Negative));
    EXPECT_FALSE(dialogs->Front()->Offers(rt::DialogChoice::Neutral));
    // One request is the load that failed, the other was made by the press.
    EXPECT_EQ(sdk.LoadRequests().size(), 2u);

    // Pressed again while that load is under way: still one video on the way.
    Show();
    EXPECT_EQ(sdk.LoadRequests().size(), 2u);
    EXPECT_EQ(dialogs->OpenCount(), 2u);
    for (int tick = 0; tick < 5; ++tick) sdk.Tick();
    Frame();
    EXPECT_TRUE(Ads().IsVideoReady());
    EXPECT_EQ(completed + skipped, 0) << "callbacks of a press without a video are dropped";
}

// No frame runs between the two presses, so the second finds the video already taken. It gets the
// dialog and its callback is dropped, which is why completed ends at 1 and not 2.
TEST_F(AdsModifyTest, TwoPressesOnOneReadyVideoShowItOnceAndTellTheSecond) {
    sdk.QueueLoadReady();
    Ads();
    Frame();
    Frame();
    sdk.QueueShowCompleted(2);
    sdk.QueueLoadReady();
    Ads().ShowVideo([this] { ++completed; }, {});
    Ads().ShowVideo([this] { ++completed; }, {});
    EXPECT_EQ(dialogs->OpenCount(), 1u);
    for (int tick = 0; tick < 3; ++tick) {
        sdk.Tick();
        Frame();
    }
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Ads().IsVideoReady());
}

TEST_F(AdsModifyTest, ASdkHandedOverLaterIsTakenUpAtOnceAndTheOldOneIsNoLongerHeard) {
    // Three ticks keep this load unanswered while the SDK is exchanged below.
    sdk.QueueLoadReady(3);
    Ads();
    Frame();
    rt::ScriptedAdsSdk later;
    // Scripted before SetSdk, because the new SDK is taken up at once and may be asked for a video
    // straight away.
    later.QueueLoadReady();
    later.QueueShowCompleted();
    AdsModify::SetSdk(&later);
    for (int tick = 0; tick < 3; ++tick) sdk.Tick();  // the old SDK's video arrives: not ours
    Frame();
    Frame();
    EXPECT_TRUE(Ads().IsVideoReady());
    // A single request shows that the old SDK's late answer did not set off another load here.
    ASSERT_EQ(later.LoadRequests().size(), 1u);
    Ads().ShowVideo([this] { ++completed; }, {});
    Frame();
    EXPECT_EQ(completed, 1);
}

TEST_F(AdsModifyTest, ALateCompletionPaysItsOwnVideoNotTheNextOne) {
    sdk.QueueLoadReady();
    Ads();
    Frame();
    Frame();
    sdk.QueueShowCompletedAfterClose();
    sdk.QueueLoadReady();
    // Separate counters tell which video was paid. The second one is skipped, so a payment on it
    // could only be the first video's completion going to the wrong callback.
    int first = 0;
    int second = 0;
    Ads().ShowVideo([&first] { ++first; }, {});
    // The close is delivered before the completion; the next video is loaded in between.
    Frame();
    Frame();
    ASSERT_TRUE(Ads().IsVideoReady());
    sdk.QueueShowSkipped();
    sdk.QueueLoadReady();
    Ads().ShowVideo([&second] { ++second; }, {});
    Frame();
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

}  // namespace
