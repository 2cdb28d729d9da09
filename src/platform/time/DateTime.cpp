/*
 * Turns calendar fields and fixed-width text into one tick count and back. The public constructor
 * goes through a day number counted from kFirstDay, and the getters work the fields out again from
 * the ticks on each call. The parsers check only layout and digits, then leave it to the
 * constructor to refuse dates that do not exist. Now reads a replaceable clock kept in a
 * function-local static, which has no lock.
 */
#include "platform/time/DateTime.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace rt {
namespace {

namespace chr = std::chrono;

// sys_days counts from 1970, so this date is added or subtracted wherever a day number, with 0 for
// 01/01/0001, meets chrono.
constexpr chr::sys_days kFirstDay = chr::year{1} / chr::January / 1;
// One tick short of 3,652,059 whole days, the length of years 1 to 9999.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 12/31/9999 23:59:59.9999999

chr::year_month_day Civil(std::int64_t dayNumber) {
    return chr::year_month_day{kFirstDay + chr::days{dayNumber}};
}

// Reads exactly `count` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "MM/dd/yyyy" at the start of text.
struct Date {
    int year, month, day;
};

std::optional<Date> ParseDate(std::string_view text) {
    // The length test comes first, so the separator reads stay inside the text. Longer text passes
    // here; the callers check the full length.
    if (text.size() < 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    const auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
    if (!month || !day || !year) return std::nullopt;
    return Date{*year, *month, *day};
}

std::optional<DateTime> Make(const Date& date, int hour, int minute, int second) {
    // The constructor's exception becomes an empty result: "02/30/2023" has valid digits, but
    // February has no such day.
    try {
        return DateTime(date.year, date.month, date.day, hour, minute, second);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chr::year_month_day date{chr::year{year}, chr::month(static_cast<unsigned>(month)),
                                   chr::day(static_cast<unsigned>(day))};
    // ok() catches days the month lacks, such as 29 February 2023. Seconds stop at 59, so a leap
    // second must be folded in by the caller, as Now does.
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok() || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range(fmt::format("no such date and time: {}-{}-{} {}:{}:{}", year, month, day,
                                            hour, minute, second));
    const std::int64_t dayNumber = (chr::sys_days{date} - kFirstDay).count();
    // For 01/02/0001 00:00:01 the day number is 1, giving 864,000,000,000 + 10,000,000 =
    // 864,010,000,000 ticks.
    ticks_ = dayNumber * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range(fmt::format("ticks {} out of range", ticks));
    return DateTime(ticks);
}

namespace {

std::function<DateTime()>& SetClockFunction() {
    static std::function<DateTime()> clock;
    return clock;
}

}  // namespace

void DateTime::SetClock(std::function<DateTime()> clock) { SetClockFunction() = std::move(clock); }

DateTime DateTime::Now() {
    // An empty std::function tests false and falls through to the system clock.
    if (const auto& clock = SetClockFunction()) return clock();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const DateTime whole(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         std::min(local.tm_sec, 59));  // a leap second shows as :59
    // Nanoseconds become 100 ns ticks. The result is below 10,000,000, so it cannot spill into the
    // next second.
    return DateTime(whole.ticks_ + now.tv_nsec / 100);
}

int DateTime::Year() const { return static_cast<int>(Civil(DayNumber()).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(DayNumber()).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(DayNumber()).day())); }
int DateTime::Hour() const { return static_cast<int>(SecondOfDay() / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondOfDay() / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondOfDay() % 60); }

int DateTime::DayOfYear() const {
    const chr::sys_days newYear = chr::year{Year()} / chr::January / 1;
    // Both dates are whole days, so 1 March 2024 gives 60 days since New Year, plus 1 = 61.
    return static_cast<int>((kFirstDay + chr::days{DayNumber()} - newYear).count()) + 1;
}

DateTime DateTime::AddDays(double days) const {
    // Rounds to a whole tick, so 0.5 days is exactly 432,000,000,000. The magnitude test below
    // must come before the casts, as converting a double beyond the int64 range is undefined; it
    // also turns NaN away.
    const double delta = std::round(days * static_cast<double>(kTicksPerDay));
    // Compared in integers, as doubles cannot tell the last ticks of year 9999 apart.
    const bool fits = std::abs(delta) <= static_cast<double>(kMaxTicks) &&
                      static_cast<std::int64_t>(delta) <= kMaxTicks - ticks_ &&
                      static_cast<std::int64_t>(delta) >= -ticks_;
    if (!fits) throw std::out_of_range(fmt::format("{} + {} days is out of range", FormatG(), days));
    return DateTime(ticks_ + static_cast<std::int64_t>(delta));
}

std::int64_t DateTime::SecondsSince(const DateTime& earlier) const {
    return (ticks_ - earlier.ticks_) / kTicksPerSecond;
}

std::string DateTime::FormatG() const {
    // Ticks below a second are dropped, so text read back by ParseG can be earlier than the
    // original by almost a second.
    return fmt::format("{} {:02}:{:02}:{:02}", FormatD(), Hour(), Minute(), Second());
}

std::string DateTime::FormatD() const {
    const auto date = Civil(DayNumber());
    return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
}

std::optional<DateTime> DateTime::ParseG(std::string_view text) {
    const auto date = ParseDate(text);
    // The exact length is checked before the separators are read, which keeps every index in range
    // and refuses trailing text.
    if (!date || text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!hour || !minute || !second) return std::nullopt;
    return Make(*date, *hour, *minute, *second);
}

std::optional<DateTime> DateTime::ParseD(std::string_view text) {
    const auto date = ParseDate(text);
    if (!date || text.size() != 10) return std::nullopt;
    return Make(*date, 0, 0, 0);
}

}  // namespace rt
