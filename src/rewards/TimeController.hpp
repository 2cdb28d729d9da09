#pragma once
// The game's time-limited allowances. Daily values return to their amount at the first load
// (start or resume) on a later date than the one they were last refreshed on (a pause just after
// midnight does not swallow the new day); countdowns count seconds
// down on the real clock, whatever the time scale. Amounts come from the designer's tables,
// which the remote configuration may override at start and at every resume. The values are kept
// in the tamper-resistant store: at pause and quit, whenever a daily value changes and whenever
// a countdown starts, and they come back with the time away taken off the countdowns.
#include "core/TimeCtrlKey.hpp"
#include "platform/reactive/Reactive.hpp"
#include "platform/reactive/Subscription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "rewards/RemoteConfig.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DateTime;
template <class T>
class TypeDescription;
}  // namespace rt

class TimeController : public rt::Behaviour {
public:
    struct DailyRefreshInt {
        static void Describe(rt::TypeDescription<DailyRefreshInt>& t);
        TimeCtrlKey key = TimeCtrlKey::ResetStar;
        int refreshValue = 0;  // the amount a new day starts with
        bool isRemote = false;  // the remote configuration may replace refreshValue
    };
    struct DailyRefreshFloat {
        static void Describe(rt::TypeDescription<DailyRefreshFloat>& t);
        TimeCtrlKey key = TimeCtrlKey::ResetStar;
        float refreshValue = 0.0f;
        bool isRemote = false;
    };
    struct Countdown {
        static void Describe(rt::TypeDescription<Countdown>& t);
        TimeCtrlKey key = TimeCtrlKey::ResetStar;
        int allSeconds = 0;  // the length of the countdown when started
        bool isRemote = false;
    };

    static constexpr std::string_view kSaveKey = "timer_ctrl_data";

    static void Describe(rt::TypeDescription<TimeController>& t);

    // Where every controller made after this call asks for its remote configuration.
    static void SetRemote(RemoteConfig remote);
    // The controller of the loaded scenes, or null: it is never made on demand.
    static TimeController* Instance();

    TimeController();
    ~TimeController() override;

    // False while a configuration is fetched and applied, true once the saved timers are back.
    rt::Reactive<bool> IsInitComplete{false};

    // A key missing from its table is an authoring fault: logged once, and it reads as 0.
    rt::Reactive<int>& GetIntDailyRefresh(TimeCtrlKey key);
    rt::Reactive<float>& GetFloatDailyRefresh(TimeCtrlKey key);
    rt::Reactive<int>& GetCountdown(TimeCtrlKey key);
    int GetIntDailyRefreshDefaultValue(TimeCtrlKey key) const;
    float GetFloatDailyRefreshDefaultValue(TimeCtrlKey key) const;
    int GetCountdownDefaultValue(TimeCtrlKey key) const;
    // One second later the countdown is set to its full length (a start already waiting is dropped).
    void StartCountdown(TimeCtrlKey key);
    // The remote configuration's member named after the key, as text; empty when absent.
    std::string GetJsonDataStr(TimeCtrlKey key) const;
    // "mm:ss" below an hour, else "h:mm:ss".
    static std::string GetCountdownStr(int seconds);

    // Fetches the configuration (in the background, when an address is set), applies it and
    // restores the saved timers.
    void RequestOrvJsonAndLoadData();
    // The table amounts a configuration object replaces; members that do not parse as a
    // number of 0 or more leave their entry as it was.
    void ApplyConfig(const nlohmann::json& config);
    void LoadTimerData();
    void SaveTimerData();

    // ---- designer-set
    bool isRunBacgroundInEditor = true;
    int gameid = 0;
    std::vector<DailyRefreshInt> intDailyRefreshes;
    std::vector<DailyRefreshFloat> floatDailyRefreshes;
    std::vector<Countdown> countdowns;

    // ---- state
    std::map<TimeCtrlKey, std::unique_ptr<rt::Reactive<int>>> timerDailyRefreshIntDic;
    std::map<TimeCtrlKey, std::unique_ptr<rt::Reactive<float>>> timerDailyRefreshFloatDic;
    std::map<TimeCtrlKey, std::unique_ptr<rt::Reactive<int>>> timerCountdownDic;
    nlohmann::json kxJsonData = nlohmann::json::object();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Tick();
    void OnReply(const rt::HttpResult& reply);
    // The configuration in hand applied, the saved timers restored, and the flag raised.
    void Finish();
    void Restore(const nlohmann::json& saved, const rt::DateTime& now);
    // A record that fails its check must not give anything early: every countdown starts over.
    void RestartCountdowns(std::string_view why);
    void SaveChanged();
    const Countdown* FindCountdown(TimeCtrlKey key) const;
    template <class V>
    static V& Entry(std::map<TimeCtrlKey, std::unique_ptr<V>>& table, TimeCtrlKey key, std::string_view kind);

    RemoteConfig remote_;
    std::vector<rt::Subscription> subscriptions_;
    std::map<TimeCtrlKey, rt::Subscription> starts_;
    int fetches_ = 0;         // a reply to an older fetch is not applied
    bool restoring_ = true;   // changes made while the timers are set up or restored are not saves
    bool restored_ = false;   // until the stored timers are back, they stay the truth: no save
    std::int64_t valuesDay_ = 0;  // the date (day number) the daily values are those of
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
