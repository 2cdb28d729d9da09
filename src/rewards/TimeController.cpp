/*
 * Keeps daily ints, daily floats and countdowns in seconds, each in a table by key, and carries
 * them between runs in one saved JSON record. Awake fills the tables from the designer entries and
 * starts a one-second tick. Then, as on each resume, remote amounts are fetched if an address is
 * set, and Finish applies them before restoring the saved values. Daily changes, a pause and a
 * quit all save the whole record. The flag restored_ holds saves back until the first load, and
 * restoring_ silences those a load would cause itself.
 */
#include "rewards/TimeController.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/reactive/Observable.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/time/DateTime.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Built on first use, so SetRemote works before any controller exists. Awake takes a copy, so a
// later SetRemote does not reach a controller already awake.
RemoteConfig& InstalledRemote() {
    static RemoteConfig remote;
    return remote;
}

rt::Ref<TimeController> instance;

// A whole number of 0 or more, the whole text and nothing else.
std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12a" and "3.0" fail the end
    // test; a number too large for an int sets the error.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<float> ParseAmount(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser also accepts "inf" and "nan", which the finite test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f)
        return std::nullopt;
    return value;
}

// Lets a number and a string holding it read alike: 5 and "5" both give the text 5. A missing
// member gives an empty text, which both parsers refuse, so the entry concerned keeps its amount.
std::string MemberText(const nlohmann::json& config, TimeCtrlKey key) {
    if (!config.is_object()) return {};
    const auto member = config.find(std::string(EnumName(key)));
    if (member == config.end()) return {};
    return member->is_string() ? member->get<std::string>() : member->dump();
}

// These names are the keys of the saved record and are used for both writing and reading. Changing
// a kind or an enum name makes older values unfindable, and they fall back to their defaults.
std::string SavedName(std::string_view kind, TimeCtrlKey key) { return fmt::format("{}_{}", kind, EnumName(key)); }

template <class Entry>
const Entry* FirstWith(const std::vector<Entry>& table, TimeCtrlKey key) {
    const auto found = std::find_if(table.begin(), table.end(), [key](const Entry& e) { return e.key == key; });
    return found == table.end() ? nullptr : &*found;
}

rt::DateTime DayStart(std::int64_t day) { return rt::DateTime::FromTicks(day * rt::DateTime::kTicksPerDay); }

// The date the saved daily values are those of: the last date up to the saving whose day of the
// year is the one saved with them.
std::int64_t ValuesDay(const rt::DateTime& saved, const nlohmann::json& dayOfYear) {
    const std::int64_t savedDay = saved.DayNumber();
    if (!dayOfYear.is_number_integer()) return savedDay;
    const int wanted = dayOfYear.get<int>();
    // The record holds the time of saving but only the day of the year for the values, and the two
    // differ when the game runs past midnight. Saved on 2 January with day 365, the search steps
    // back over 1 January to 31 December of the year before. It covers 366 dates at most.
    for (std::int64_t day = savedDay; day >= 0 && day > savedDay - 366; --day)
        if (DayStart(day).DayOfYear() == wanted) return day;
    return savedDay;
}

// Two digits, with the sign in front of a negative number.
std::string Two(int n) { return fmt::format("{}{:02}", n < 0 ? "-" : "", std::abs(n)); }

}  // namespace

// ---------------------------------------------------------------- content

void TimeController::DailyRefreshInt::Describe(rt::TypeDescription<DailyRefreshInt>& t) {
    t.Field("key", &DailyRefreshInt::key).Field("refreshValue", &DailyRefreshInt::refreshValue).Field("isRemote", &DailyRefreshInt::isRemote);
}

void TimeController::DailyRefreshFloat::Describe(rt::TypeDescription<DailyRefreshFloat>& t) {
    t.Field("key", &DailyRefreshFloat::key).Field("refreshValue", &DailyRefreshFloat::refreshValue).Field("isRemote", &DailyRefreshFloat::isRemote);
}

void TimeController::Countdown::Describe(rt::TypeDescription<Countdown>& t) {
    t.Field("key", &Countdown::key).Field("allSeconds", &Countdown::allSeconds).Field("isRemote", &Countdown::isRemote);
}

void TimeController::Describe(rt::TypeDescription<TimeController>& t) {
    t.Field("isRunBacgroundInEditor", &TimeController::isRunBacgroundInEditor)
        .Field("gameid", &TimeController::gameid)
        .Field("intDailyRefreshes", &TimeController::intDailyRefreshes)
        .Field("floatDailyRefreshes", &TimeController::floatDailyRefreshes)
        .Field("countdowns", &TimeController::countdowns);
}

// ---------------------------------------------------------------- life cycle

void TimeController::SetRemote(RemoteConfig remote) { InstalledRemote() = std::move(remote); }

TimeController* TimeController::Instance() {
    if (!instance) instance = rt::FindObjectOfType<TimeController>();
    return instance.get();
}

TimeController::TimeController() = default;
TimeController::~TimeController() = default;

void TimeController::Awake() {
    instance = this;
    rt::DontDestroyOnLoad(gameObject());
    remote_ = InstalledRemote();
    // For a repeated key the first entry gives the value, in line with FirstWith, which also finds
    // the first.
    for (const auto& e : intDailyRefreshes)
        if (!timerDailyRefreshIntDic.contains(e.key))
            timerDailyRefreshIntDic[e.key] = std::make_unique<rt::Reactive<int>>(e.refreshValue);
    for (const auto& e : floatDailyRefreshes)
        if (!timerDailyRefreshFloatDic.contains(e.key))
            timerDailyRefreshFloatDic[e.key] = std::make_unique<rt::Reactive<float>>(e.refreshValue);
    // Countdowns start finished, at 0. Their changes are not subscribed to below, so a tick alone
    // does not write the record.
    for (const auto& e : countdowns)
        if (!timerCountdownDic.contains(e.key)) timerCountdownDic[e.key] = std::make_unique<rt::Reactive<int>>(0);
    // A daily value spent is kept at once, so that a game killed before its pause gives nothing back.
    for (const auto& [key, value] : timerDailyRefreshIntDic) value->Subscribe([this](int) { SaveChanged(); }).AddTo(this);
    for (const auto& [key, value] : timerDailyRefreshFloatDic) value->Subscribe([this](float) { SaveChanged(); }).AddTo(this);
    rt::Observable::Interval(1.0).Subscribe([this](std::uint64_t) { Tick(); }).AddTo(this);
    // Cleared once the subscriptions are in place; from here on, only restored_ still holds saves
    // back until the first load.
    restoring_ = false;
    RequestOrvJsonAndLoadData();
}

void TimeController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void TimeController::OnApplicationPause(bool paused) {
    if (paused)
        SaveTimerData();
    else
        RequestOrvJsonAndLoadData();
}

void TimeController::OnApplicationQuit() { SaveTimerData(); }

void TimeController::Tick() {
    // Stops at 0, so a finished countdown is not set again every second.
    for (const auto& [key, value] : timerCountdownDic)
        if (value->Value() > 0) value->SetValue(value->Value() - 1);
}

// ---------------------------------------------------------------- values

template <class V>
V& TimeController::Entry(std::map<TimeCtrlKey, std::unique_ptr<V>>& table, TimeCtrlKey key, std::string_view kind) {
    // The lookup inserts an empty slot for an unknown key, which is then filled with a zero value.
    // The error is therefore logged once per key and table, and the new entry is saved with the
    // rest. Values sit behind pointers, so a returned reference stays valid as the table grows.
    auto& entry = table[key];
    if (!entry) {
        spdlog::error("time controller: no {} entry for {}; it reads as 0", kind, EnumName(key));
        entry = std::make_unique<V>();
    }
    return *entry;
}

rt::Reactive<int>& TimeController::GetIntDailyRefresh(TimeCtrlKey key) {
    return Entry(timerDailyRefreshIntDic, key, "daily int");
}

rt::Reactive<float>& TimeController::GetFloatDailyRefresh(TimeCtrlKey key) {
    return Entry(timerDailyRefreshFloatDic, key, "daily float");
}

rt::Reactive<int>& TimeController::GetCountdown(TimeCtrlKey key) { return Entry(timerCountdownDic, key, "countdown"); }

int TimeController::GetIntDailyRefreshDefaultValue(TimeCtrlKey key) const {
    const auto* e = FirstWith(intDailyRefreshes, key);
    return e ? e->refreshValue : 0;
}

float TimeController::GetFloatDailyRefreshDefaultValue(TimeCtrlKey key) const {
    const auto* e = FirstWith(floatDailyRefreshes, key);
    return e ? e->refreshValue : 0.0f;
}

int TimeController::GetCountdownDefaultValue(TimeCtrlKey key) const {
    const auto* e = FirstWith(countdowns, key);
    return e ? e->allSeconds : 0;
}

void TimeController::StartCountdown(TimeCtrlKey key) {
    auto& start = starts_[key];
    // Drops a start still waiting for this key, so a second call within the second begins the wait
    // anew and the countdown is set once.
    start.Dispose();
    start = rt::Observable::Timer(1.0).Subscribe([this, key](std::uint64_t) {
        // The length is read when the second has passed, so a remote amount that arrived meanwhile
        // counts.
        GetCountdown(key).SetValue(GetCountdownDefaultValue(key));
        // Countdown values have no saving subscription, so the start is written here; otherwise a
        // killed game could lose it.
        SaveChanged();
    });
    start.AddTo(this);
}

std::string TimeController::GetJsonDataStr(TimeCtrlKey key) const { return MemberText(kxJsonData, key); }

// Leaves the hours off while they are 0: 75 gives "01:15" and 3725 gives "1:02:05". The hours are
// not padded.
std::string TimeController::GetCountdownStr(int cd) {
    const int s = cd % 3600;
    if (cd >= -3599 && cd <= 3599) return Two(s / 60) + ":" + Two(s % 60);
    return std::to_string(cd / 3600) + ":" + Two(s / 60) + ":" + Two(s % 60);
}

// ---------------------------------------------------------------- remote configuration

void TimeController::RequestOrvJsonAndLoadData() {
    IsInitComplete.SetValue(false);
    // Numbers the request, so that when a resume asks again before the first reply has come, the
    // older reply is ignored and cannot restore a second time.
    const int fetch = ++fetches_;
    if (remote_.baseAddress.empty()) return Finish();
    rt::Http::Get(remote_.Url(gameid), remote_.http,
                  [this, fetch, alive = std::weak_ptr<int>(alive_)](const rt::HttpResult& reply) {
                      // The alive test must come first, because fetches_ is read through this,
                      // which is gone once the token has expired.
                      if (!alive.expired() && fetch == fetches_) OnReply(reply);
                  });
}

void TimeController::OnReply(const rt::HttpResult& reply) {
    std::string why;
    if (auto config = RemoteConfig::Read(reply, why))
        kxJsonData = std::move(*config);
    else
        spdlog::warn("remote configuration not used ({}); the timer amounts stay as they were", why);
    // Runs after a refused reply too, so the saved values are restored and IsInitComplete turns
    // true without a usable configuration.
    Finish();
}

// The order matters: restoring uses the default amounts for a daily refresh and as the upper limit
// of countdowns, so the new amounts have to be in place first. Listeners to IsInitComplete then
// find the finished values.
void TimeController::Finish() {
    ApplyConfig(kxJsonData);
    LoadTimerData();
    IsInitComplete.SetValue(true);
}

void TimeController::ApplyConfig(const nlohmann::json& config) {
    // The new amounts set below would otherwise trigger a save, and on a resume that would
    // overwrite the spent daily values before LoadTimerData reads them back.
    const bool wasRestoring = std::exchange(restoring_, true);
    for (auto& e : intDailyRefreshes) {
        if (!e.isRemote) continue;
        if (const auto n = ParseCount(MemberText(config, e.key))) {
            e.refreshValue = *n;
            GetIntDailyRefresh(e.key).SetValue(*n);
        }
    }
    for (auto& e : floatDailyRefreshes) {
        if (!e.isRemote) continue;
        if (const auto n = ParseAmount(MemberText(config, e.key))) {
            e.refreshValue = *n;
            GetFloatDailyRefresh(e.key).SetValue(*n);
        }
    }
    for (auto& e : countdowns) {
        if (!e.isRemote) continue;
        // Changes the full length only; a countdown under way keeps its value until the restore
        // limits it.
        if (const auto n = ParseCount(MemberText(config, e.key))) e.allSeconds = *n;
    }
    restoring_ = wasRestoring;
}

// ---------------------------------------------------------------- saved form

void TimeController::LoadTimerData() {
    const auto& prefs = rt::Prefs::Secure();
    const rt::DateTime now = rt::DateTime::Now();
    // Set even when nothing usable is stored, since otherwise no first record could ever be
    // written.
    restored_ = true;
    if (!prefs.HasKey(kSaveKey)) {
        // Never stored: every value keeps its start value. Stored but not authentic: tampered.
        if (!valuesDay_) valuesDay_ = now.DayNumber();
        if (prefs.IsStored(kSaveKey)) RestartCountdowns("failed their check");
        return;
    }
    const auto saved = nlohmann::json::parse(prefs.GetString(kSaveKey), nullptr, false);
    const auto last = saved.is_object() ? saved.find("last_time_ticks") : saved.end();
    // Keeps the ticks within the years 1 to 9999 before a date is built from them.
    const auto ticksInRange = [](std::int64_t t) { return t >= 0 && t <= rt::DateTime(9999, 12, 31, 23, 59, 59).Ticks(); };
    if (!saved.is_object() || last == saved.end() || !last->is_number_integer() || !ticksInRange(last->get<std::int64_t>())) {
        if (!valuesDay_) valuesDay_ = now.DayNumber();
        // The daily values are left as they stand; only the countdowns are set again.
        return RestartCountdowns("cannot be read");
    }
    Restore(saved, now);
}

// Expects last_time_ticks to be present and in range, as LoadTimerData has checked: indexing a
// const JSON object needs the key to exist.
void TimeController::Restore(const nlohmann::json& saved, const rt::DateTime& now) {
    const bool wasRestoring = std::exchange(restoring_, true);
    const rt::DateTime savedAt = rt::DateTime::FromTicks(saved["last_time_ticks"].get<std::int64_t>());
    const auto dayOfYear = saved.find("last_day_of_year");
    // Only a later date refreshes: a clock set back to an earlier day gives nothing.
    valuesDay_ = ValuesDay(savedAt, dayOfYear == saved.end() ? nlohmann::json() : *dayOfYear);
    // Values of day 100 are kept on day 100 and replaced by their defaults on day 101, however
    // many days have passed.
    const bool sameDay = now.DayNumber() <= valuesDay_;
    if (!sameDay) valuesDay_ = now.DayNumber();
    for (const auto& [key, value] : timerDailyRefreshFloatDic) {
        const auto member = saved.find(SavedName("daily_float", key));
        // A member that is missing or of the wrong type falls back to the default, so a newly
        // added key works with an older record.
        const bool kept = sameDay && member != saved.end() && member->is_number();
        value->SetValue(kept ? member->get<float>() : GetFloatDailyRefreshDefaultValue(key));
    }
    for (const auto& [key, value] : timerDailyRefreshIntDic) {
        const auto member = saved.find(SavedName("daily_int", key));
        const bool kept = sameDay && member != saved.end() && member->is_number_integer();
        value->SetValue(kept ? member->get<int>() : GetIntDailyRefreshDefaultValue(key));
    }
    // A clock set back counts as no time away.
    const std::int64_t elapsed = std::max<std::int64_t>(now.SecondsSince(savedAt), 0);
    for (const auto& [key, value] : timerCountdownDic) {
        const auto member = saved.find(SavedName("countdown", key));
        const std::int64_t left = member != saved.end() && member->is_number_integer() ? member->get<std::int64_t>() : 0;
        // Never longer than the countdown's full length, whatever the record or the clock says.
        const std::int64_t full = std::max(GetCountdownDefaultValue(key), 0);
        // With 300 left and 120 seconds away, 180 remain, or 150 if the full length is now 150;
        // after 400 seconds away the result is 0.
        value->SetValue(static_cast<int>(std::clamp<std::int64_t>(left - elapsed, 0, full)));
    }
    // Puts back the earlier value rather than false, so a caller that had already silenced saving
    // stays silenced.
    restoring_ = wasRestoring;
}

// Goes to full length rather than 0, so that an unreadable record does not finish every countdown
// at once. A negative designer length counts as 0.
void TimeController::RestartCountdowns(std::string_view why) {
    spdlog::warn("time controller: the saved timers {}; every countdown starts over at its full length", why);
    for (const auto& [key, value] : timerCountdownDic) value->SetValue(std::max(GetCountdownDefaultValue(key), 0));
}

void TimeController::SaveTimerData() {
    // Before the first restore the stored timers are still the truth.
    if (!restored_) return;
    const rt::DateTime now = rt::DateTime::Now();
    // The time is that of saving, but the day is that of the daily values. Writing today's day
    // instead would make yesterday's values look fresh and skip their refresh.
    nlohmann::json data{{"last_time_ticks", now.Ticks()}, {"last_day_of_year", DayStart(valuesDay_).DayOfYear()}};
    for (const auto& [key, value] : timerDailyRefreshFloatDic) data[SavedName("daily_float", key)] = value->Value();
    for (const auto& [key, value] : timerDailyRefreshIntDic) data[SavedName("daily_int", key)] = value->Value();
    for (const auto& [key, value] : timerCountdownDic) data[SavedName("countdown", key)] = value->Value();
    rt::Prefs::Secure().SetString(kSaveKey, data.dump());
}

void TimeController::SaveChanged() {
    // While a load is setting values one by one, a save would write a mix of restored and not yet
    // restored entries.
    if (!restoring_) SaveTimerData();
}
