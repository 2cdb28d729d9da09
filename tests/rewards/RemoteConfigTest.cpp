/*
 * Runs a TimeController against a ConfigServer and checks which replies change its amounts, which
 * leave them alone, and what gets logged. The address is set before the controller starts, and a
 * start or resume then sends the request without waiting for it. The outcome lands in a later
 * frame, so tests step the engine through WaitForInit before reading an amount. IsInitComplete
 * turns true after a failure too: it tells that the request is settled, not that it succeeded.
 */
#include "rewards/ConfigServer.hpp"
#include "rewards/TimeControllerRig.hpp"

#include "platform/WarningLog.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Key = TimeCtrlKey;

class RemoteConfigTest : public TimeControllerRig {
protected:
    // This body runs before the server member and the rig's engine are destroyed, so HTTP is shut
    // down while both still exist.
    ~RemoteConfigTest() override { rt::Http::Shutdown(); }

    void UseAddress(std::string address) {
        RemoteConfig remote;
        remote.baseAddress = std::move(address);
        // Short enough that a reply held back 1500 ms times out, and well inside the time
        // WaitForInit allows.
        remote.http.readTimeout = 300ms;
        TimeController::SetRemote(remote);
    }

    // Frames until the configuration has been applied; false when it never was.
    bool WaitForInit() {
        // The sleep gives the request real time, at least 400 x 5 ms = 2 s in all; the rig's own
        // clock stands still meanwhile.
        for (int frame = 0; frame < 400 && !controller->IsInitComplete.Value(); ++frame) {
            std::this_thread::sleep_for(5ms);
            engine->Step(1.0 / 60.0);
        }
        return controller->IsInitComplete.Value();
    }

    ConfigServer server;
};

struct ReplyCase {
    const char* name;
    std::string body;
    int status;
    std::chrono::milliseconds delay;
    int gachaVideos;     // the remote daily amount, 3 by design
    int resetSeconds;    // the remote countdown, 900 by design
    float rate;          // the remote float amount, 0.5 by design
    const char* logged;  // the one warning, or none
};

TEST_F(RemoteConfigTest, RepliesAreAppliedOrIgnoredWithOneLineAndNeverWaitedOn) {
    // Well-formed and carrying a usable 9, so keeping 3 shows that its length alone had it
    // refused.
    const std::string huge = "{\"VideoGachaCount\": \"9\", \"pad\": \"" + std::string(200'000, 'x') + "\"}";
    // Values may come as text or as numbers, bare or under info. An entry that is absent or does
    // not parse leaves its own amount alone without a warning, while a body refused as a whole
    // logs one.
    const ReplyCase cases[] = {
        {"bare object", R"({"VideoGachaCount": "7", "ResetStar": 120, "EveryDayRateCount": "0.25", "VideoMoneyCount": "9"})",
         200, 0ms, 7, 120, 0.25f, nullptr},
        {"envelope", R"({"errno": 100, "info": {"VideoGachaCount": "5"}})", 200, 0ms, 5, 900, 0.5f, nullptr},
        {"members that do not parse", R"({"VideoGachaCount": "lots", "ResetStar": "-5", "EveryDayRateCount": "nan"})",
         200, 0ms, 3, 900, 0.5f, nullptr},
        {"not JSON", "<html>busy</html>", 200, 0ms, 3, 900, 0.5f, "not JSON"},
        {"an array", "[1, 2, 3]", 200, 0ms, 3, 900, 0.5f, "not an object"},
        {"an envelope without its object", R"({"errno": 100, "info": "none"})", 200, 0ms, 3, 900, 0.5f, "not an object"},
        {"huge", huge, 200, 0ms, 3, 900, 0.5f, "longer than"},
        {"server error", R"({"VideoGachaCount": "8"})", 500, 0ms, 3, 900, 0.5f, "status 500"},
        {"slow past the timeout", R"({"VideoGachaCount": "8"})", 200, 1500ms, 3, 900, 0.5f, "in time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(c.body, c.status, c.delay);
        UseAddress(server.Address());
        const WarningLog log;
        // Without the day, the second case could still show the 7 saved by the first rather than
        // its own 5.
        Restart(86400);  // a day later, so the daily value starts at its amount
        EXPECT_FALSE(controller->IsInitComplete.Value()) << "the start does not wait for the reply";
        engine->Step(1.0 / 60.0);
        ASSERT_TRUE(WaitForInit());
        EXPECT_EQ(server.Asked(), "/capi/config?gameid=1027&type=a");
        EXPECT_EQ(controller->GetIntDailyRefreshDefaultValue(Key::VideoGachaCount), c.gachaVideos);
        EXPECT_EQ(Daily(Key::VideoGachaCount), c.gachaVideos);
        EXPECT_EQ(controller->GetCountdownDefaultValue(Key::ResetStar), c.resetSeconds);
        EXPECT_FLOAT_EQ(controller->GetFloatDailyRefreshDefaultValue(Key::EveryDayRateCount), c.rate);
        EXPECT_EQ(Daily(Key::VideoMoneyCount), 5) << "an entry not marked remote ignores the configuration";
        if (c.logged) {
            EXPECT_EQ(log.Lines(), 1) << log.Text();
            EXPECT_THAT(log.Text(), HasSubstr(c.logged));
        } else {
            EXPECT_EQ(log.Lines(), 0) << log.Text();
        }
    }
}

TEST_F(RemoteConfigTest, ARefusedConnectionKeepsTheDesignerValues) {
    UseAddress("http://127.0.0.1:1");
    const WarningLog log;
    Start();
    ASSERT_TRUE(WaitForInit());
    EXPECT_EQ(Daily(Key::VideoGachaCount), 3);
    EXPECT_EQ(log.Lines(), 1) << log.Text();
    EXPECT_THAT(log.Text(), HasSubstr("could not connect"));
}

TEST_F(RemoteConfigTest, EveryResumeAsksAgainAndAFailedAskKeepsTheLastGoodAmounts) {
    server.Answer(R"({"errno": 100, "info": {"VideoGachaCount": "6"}})");
    UseAddress(server.Address());
    Start();
    ASSERT_TRUE(WaitForInit());
    EXPECT_EQ(Daily(Key::VideoGachaCount), 6);
    EXPECT_EQ(controller->GetJsonDataStr(Key::VideoGachaCount), "6");
    // The reply had no such entry, which reads as empty text rather than as the 900 in force.
    EXPECT_EQ(controller->GetJsonDataStr(Key::ResetStar), "");

    server.Answer("garbage");
    Pass(86400);  // the next day: the daily values come back, at the last good amount
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(false);
    EXPECT_FALSE(controller->IsInitComplete.Value());
    ASSERT_TRUE(WaitForInit());
    EXPECT_EQ(Daily(Key::VideoGachaCount), 6);
}

// The rig's destructor clears the remote after each test, so no earlier address remains.
// Initialisation is complete as soon as Start returns, with no frame run.
TEST_F(RemoteConfigTest, NoAddressAsksNothingAndKeepsTheDesignerValues) {
    server.Answer(R"({"VideoGachaCount": "8"})");
    Start();
    EXPECT_TRUE(controller->IsInitComplete.Value());
    EXPECT_EQ(Daily(Key::VideoGachaCount), 3);
    EXPECT_EQ(server.Asked(), "");
}

}  // namespace
