#pragma once
// A time controller on its own, on a clock the test sets, in a fresh data folder: restarts make
// a new engine and controller over the same stores, resumes pause and resume the engine.
#include "platform/store/Prefs.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/Engine.hpp"
#include "rewards/TimeController.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

class TimeControllerRig : public ::testing::Test {
protected:
    TimeControllerRig() {
        rt::DateTime::SetClock([this] { return now; });
        engine.emplace();
    }
    ~TimeControllerRig() override {
        engine.reset();
        rt::DateTime::SetClock({});
        TimeController::SetRemote({});
    }

    // The designer's tables: gacha videos 3 a day (remote), money videos 5 (not remote), a float
    // allowance of 0.5 (remote); countdowns of 900 s (remote) and 300 s (not remote).
    TimeController& Start(const std::function<void(TimeController&)>& beforeAwake = {}) {
        rt::GameObject* go = rt::GameObject::Create("TimeController", engine->activeScene(), false);
        controller = go->AddComponent<TimeController>();
        controller->gameid = 1027;
        controller->intDailyRefreshes = {{TimeCtrlKey::VideoGachaCount, 3, true}, {TimeCtrlKey::VideoMoneyCount, 5, false}};
        controller->floatDailyRefreshes = {{TimeCtrlKey::EveryDayRateCount, 0.5f, true}};
        controller->countdowns = {{TimeCtrlKey::ResetStar, 900, true}, {TimeCtrlKey::VideoMoneySeconds, 300, false}};
        if (beforeAwake) beforeAwake(*controller);
        go->SetActive(true);
        return *controller;
    }

    // Quits (the timers are saved), and `seconds` later starts anew on the same stores.
    TimeController& Restart(double seconds, const std::function<void(TimeController&)>& beforeAwake = {}) {
        engine->Quit();
        engine.reset();
        rt::Prefs::Close();
        Pass(seconds);
        engine.emplace();
        return Start(beforeAwake);
    }

    // Pauses (the timers are saved) and resumes `seconds` later.
    void Resume(double seconds) {
        engine->SetApplicationPaused(true);
        Pass(seconds);
        engine->SetApplicationPaused(false);
    }

    // The wall clock moves on while no frame runs.
    void Pass(double seconds) { now = rt::DateTime::FromTicks(now.Ticks() + static_cast<std::int64_t>(seconds * 1e7)); }

    // Frames of a quarter second, the wall clock keeping pace.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) {
            Pass(0.25);
            engine->Step(0.25);
        }
    }

    int Countdown(TimeCtrlKey key) { return controller->GetCountdown(key).Value(); }
    int Daily(TimeCtrlKey key) { return controller->GetIntDailyRefresh(key).Value(); }

    TempDataFolder data;
    rt::DateTime now{2026, 3, 10, 12, 0, 0};
    std::optional<rt::Engine> engine;
    TimeController* controller = nullptr;
};
