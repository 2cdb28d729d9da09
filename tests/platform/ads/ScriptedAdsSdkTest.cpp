/*
 * Checks that the scripted ads SDK plays out queued load and show outcomes at the tick asked for,
 * and reports them through the main queue, not inside the call. Time passes through Tick() and
 * callbacks arrive on a drain, so the tests use both and compare whole logs. An outcome is queued
 * before the call that uses it, and LoadReady() supplies a loaded video with its listener
 * attached.
 */
#include "platform/ads/ScriptedAdsSdk.hpp"

#include "platform/MainQueue.hpp"
#include "platform/ads/AdEvents.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

void Drain() { rt::MainQueue::Instance().Drain(); }

class ScriptedAdsSdkTest : public ::testing::Test {
protected:
    // The queue is shared by the whole process; callbacks left by an earlier test would otherwise
    // run in this one's first drain.
    void SetUp() override { Drain(); }

    // Loads one video (answered on the next drain) and attaches the interaction listener.
    rt::RewardVideo LoadReady() {
        sdk_.QueueLoadReady();
        sdk_.LoadRewardVideo({}, events_.Load());
        Drain();
        EXPECT_TRUE(events_.kept);
        sdk_.SetInteractionListener(*events_.kept, events_.Interaction());
        // Drops the load's own events, so a test's log starts with the showing; the kept video is
        // not affected.
        events_.Take();
        return *events_.kept;
    }

    rt::ScriptedAdsSdk sdk_;
    AdEvents events_;
};

struct LoadCase {
    const char* name;
    std::function<void(rt::ScriptedAdsSdk&)> script;
    int ticks;  // the Tick that brings the answer; 0: the first drain
    Log answer;
};

TEST_F(ScriptedAdsSdkTest, LoadsAnswerAsScripted) {
    const LoadCase cases[] = {
        {"ready at once", [](auto& sdk) { sdk.QueueLoadReady(); }, 0, kLoadedEvents},
        {"ready after three ticks", [](auto& sdk) { sdk.QueueLoadReady(3); }, 3, kLoadedEvents},
        {"error after two ticks", [](auto& sdk) { sdk.QueueLoadError(2, 40020, "slot closed"); }, 2,
         {"error 40020 slot closed"}},
        {"nothing scripted", [](auto&) {}, 0, {"error 20001 no load outcome was scripted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh SDK for each case, so LoadRequests() holds just the one request made here.
        rt::ScriptedAdsSdk sdk;
        AdEvents events;
        c.script(sdk);
        sdk.LoadRewardVideo({.slotId = "945123"}, events.Load());
        EXPECT_EQ(events.log, Log{}) << "answered inside the call";
        // Stops one tick short of the answer: for three ticks, two pass here with the log still
        // empty, and the third comes below. With 0 the loop is skipped and the first drain
        // answers.
        for (int tick = 1; tick < c.ticks; ++tick) {
            sdk.Tick();
            Drain();
        }
        EXPECT_EQ(events.Take(), Log{}) << "answered early";
        if (c.ticks > 0) sdk.Tick();
        Drain();
        EXPECT_EQ(events.Take(), c.answer);
        ASSERT_EQ(sdk.LoadRequests().size(), 1u);
        EXPECT_EQ(sdk.LoadRequests()[0].slotId, "945123");
    }
}

struct ShowCase {
    const char* name;
    std::function<void(rt::ScriptedAdsSdk&)> script;
    int ticks;
    Log ending;  // what follows "shown"
};

TEST_F(ScriptedAdsSdkTest, ShowingsEndAsScriptedAndAlwaysClose) {
    const ShowCase cases[] = {
        {"completed at once", [](auto& sdk) { sdk.QueueShowCompleted(); }, 0, kCompletedEvents},
        {"nothing scripted completes", [](auto&) {}, 0, kCompletedEvents},
        {"completed after two ticks", [](auto& sdk) { sdk.QueueShowCompleted(2); }, 2, kCompletedEvents},
        {"skipped after one tick", [](auto& sdk) { sdk.QueueShowSkipped(1); }, 1, {"skipped", "closed"}},
        {"error while playing", [](auto& sdk) { sdk.QueueShowError(1); }, 1, {"video error", "closed"}},
        {"completion reported after the close", [](auto& sdk) { sdk.QueueShowCompletedAfterClose(1); }, 1,
         {"closed", "completed", "reward verified", "reward arrived"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto video = LoadReady();
        c.script(sdk_);
        sdk_.Show(video);
        EXPECT_EQ(events_.log, Log{}) << "called back inside Show";
        Log expected{"shown"};
        // Without a delay the ending shares a drain with "shown"; otherwise that drain brings
        // "shown" alone and the ending follows the ticks.
        if (c.ticks == 0) expected.insert(expected.end(), c.ending.begin(), c.ending.end());
        Drain();
        EXPECT_EQ(events_.Take(), expected);
        for (int tick = 0; tick < c.ticks; ++tick) sdk_.Tick();
        Drain();
        EXPECT_EQ(events_.Take(), c.ticks == 0 ? Log{} : c.ending);
        EXPECT_FALSE(sdk_.IsShowing());
    }
}

TEST_F(ScriptedAdsSdkTest, NextLoadOnlyOnceClosedHasArrived) {
    const auto video = LoadReady();
    AdEvents next;
    // Called on the spot to build the usual recording listener with onClosed replaced: it still
    // logs "closed", then loads the next video from inside the callback, the earliest moment a
    // load is accepted.
    sdk_.SetInteractionListener(video, [&] {
        auto listener = events_.Interaction();
        listener.onClosed = [&] {
            events_.log.push_back("closed");
            sdk_.QueueLoadReady();
            sdk_.LoadRewardVideo({}, next.Load());
        };
        return listener;
    }());
    sdk_.QueueShowCompleted(1);
    sdk_.Show(video);
    sdk_.Tick();
    // The video has ended but "closed" is still on its way: too early to load.
    AdEvents early;
    sdk_.LoadRewardVideo({}, early.Load());
    Drain();
    EXPECT_EQ(events_.Take(), (Log{"shown", "completed", "reward verified", "reward arrived", "closed"}));
    EXPECT_EQ(early.Take(), Log{"error 20002 a rewarded video is still on screen"});
    // The load made in onClosed posted its answer during the drain above, and a task posted while
    // draining waits for the next drain.
    Drain();
    EXPECT_EQ(next.Take(), kLoadedEvents);
}

TEST_F(ScriptedAdsSdkTest, RefusedShowsChangeNothing) {
    const auto first = LoadReady();
    const auto second = LoadReady();
    // Five ticks keep the first video on screen while the other Show calls are tried.
    sdk_.QueueShowCompleted(5);
    sdk_.Show(first);
    sdk_.Show(first);                  // already on screen
    sdk_.Show(second);                 // another one is on screen
    sdk_.Show(rt::RewardVideo{9999});  // never loaded
    sdk_.ClickBar();
    Drain();
    EXPECT_EQ(events_.Take(), (Log{"shown", "bar clicked"}));
    for (int tick = 0; tick < 5; ++tick) sdk_.Tick();
    Drain();
    EXPECT_EQ(events_.Take(), kCompletedEvents);
    // An unscripted showing would complete at once, so an empty log means this one was refused.
    sdk_.Show(first);  // a video shows once
    Drain();
    EXPECT_EQ(events_.Take(), Log{});
}

TEST_F(ScriptedAdsSdkTest, DisposedVideosAndDestroyedProvidersCallNothing) {
    const auto video = LoadReady();
    sdk_.QueueShowCompleted();
    sdk_.Show(video);
    // Disposed before the drain, so even the pending "shown" must be dropped.
    sdk_.Dispose(video);
    Drain();
    EXPECT_EQ(events_.Take(), Log{});
    EXPECT_FALSE(sdk_.IsShowing());

    // Declared outside the block so that it outlives the SDK: a late callback would then be
    // recorded and fail the check.
    AdEvents orphan;
    {
        auto gone = std::make_unique<rt::ScriptedAdsSdk>();
        gone->QueueLoadReady();
        gone->LoadRewardVideo({}, orphan.Load());
        gone->Init([&](bool, const std::string&) { orphan.log.push_back("init"); });
    }
    Drain();
    EXPECT_EQ(orphan.Take(), Log{});
}

TEST_F(ScriptedAdsSdkTest, InitReportsTheScriptedResultOnTheMainLoop) {
    std::vector<std::pair<bool, std::string>> results;
    sdk_.SetInit(false, "no network");
    sdk_.Init([&](bool ok, const std::string& message) { results.emplace_back(ok, message); });
    EXPECT_TRUE(results.empty());
    Drain();
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{false, "no network"}}));
}

}  // namespace
