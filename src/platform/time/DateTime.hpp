#pragma once
// A local wall-clock date and time, counted like the game's saved clocks: 100 ns ticks since
// 1 January of year 1, years 1 to 9999. Text forms are those of the invariant culture:
// "G" = "MM/dd/yyyy HH:mm:ss", "d" = "MM/dd/yyyy".
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    DateTime() = default;  // 01/01/0001 00:00:00
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Throws std::out_of_range outside the years 1 to 9999.
    static DateTime FromTicks(std::int64_t ticks);
    // The system's local clock, unless a test or a replay has set another.
    static DateTime Now();
    // An empty clock gives the system's back.
    static void SetClock(std::function<DateTime()> clock);

    std::int64_t Ticks() const { return ticks_; }
    // Days since 1 January of year 1: two times fall on the same date when theirs are equal.
    std::int64_t DayNumber() const { return ticks_ / kTicksPerDay; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;  // 1 to 366

    // Rounded to the tick; throws std::out_of_range past the supported years.
    DateTime AddDays(double days) const;
    // Whole seconds from earlier to this, the fraction cut off toward zero.
    std::int64_t SecondsSince(const DateTime& earlier) const;

    std::string FormatG() const;
    std::string FormatD() const;
    // Exactly the format's text, or nothing.
    static std::optional<DateTime> ParseG(std::string_view text);
    static std::optional<DateTime> ParseD(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t SecondOfDay() const { return ticks_ % kTicksPerDay / kTicksPerSecond; }

    std::int64_t ticks_ = 0;
};

}  // namespace rt
