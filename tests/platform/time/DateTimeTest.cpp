/*
 * Pins down the date type: its tick count, calendar fields, text forms, day arithmetic and the
 * local clock. The table tests build a date from fields and compare it with numbers or text worked
 * out by hand, then go back the other way through FromTicks, ParseG or ParseD, so both directions
 * must agree. Bad text comes back as an empty optional, while fields or ticks out of range throw.
 * The last test changes the process time zone through a guard object, so zone cases do not leak
 * into later tests.
 */
#include "platform/time/DateTime.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

using rt::DateTime;

TEST(DateTime, TicksAndCalendarFieldsOfKnownDates) {
    // A tick is 100 ns, counted from midnight of 1 January 0001: 1970 begins 719,162 days later,
    // and 719,162 * 864,000,000,000 gives the second row. Rows four and five both have day 60,
    // since 31 + 28 + 1 and 31 + 29 meet there.
    const struct { DateTime date; std::int64_t ticks; int dayOfYear; } kCases[] = {
        {DateTime(1, 1, 1), 0, 1},
        {DateTime(1970, 1, 1), 621'355'968'000'000'000, 1},
        {DateTime(2000, 1, 1), 630'822'816'000'000'000, 1},
        {DateTime(2023, 3, 1), 638'132'256'000'000'000, 60},
        {DateTime(2024, 2, 29, 12, 34, 56), 638'448'068'960'000'000, 60},
        {DateTime(9999, 12, 31, 23, 59, 59), 3'155'378'975'990'000'000, 365},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.date.Ticks(), c.ticks) << c.date.FormatG();
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date.FormatG();
        EXPECT_EQ(DateTime::FromTicks(c.ticks), c.date);
    }
    const DateTime leap(2024, 12, 31, 7, 8, 9);
    EXPECT_EQ(leap.DayOfYear(), 366);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{leap.Year(), leap.Month(), leap.Day(), leap.Hour(), leap.Minute(), leap.Second()}),
              (std::array{2024, 12, 31, 7, 8, 9}));
}

TEST(DateTime, FormatsRoundTripThroughParse) {
    // Month comes first, the hour runs from 00 to 23 and the year is padded to four digits, so
    // year 1 is written 0001.
    const struct { DateTime date; const char* g; const char* d; } kCases[] = {
        {DateTime(2024, 2, 29, 23, 59, 59), "02/29/2024 23:59:59", "02/29/2024"},
        {DateTime(2024, 6, 11, 9, 5, 0), "06/11/2024 09:05:00", "06/11/2024"},
        {DateTime(1, 1, 1), "01/01/0001 00:00:00", "01/01/0001"},
        {DateTime(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59", "12/31/9999"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.date.FormatG(), c.g);
        EXPECT_EQ(c.date.FormatD(), c.d);
        EXPECT_EQ(DateTime::ParseG(c.g), c.date) << c.g;
        // The short form carries no time, so the parsed value is midnight. The expected date is
        // rebuilt from year, month and day because the row's own time would not match.
        EXPECT_EQ(DateTime::ParseD(c.d), DateTime(c.date.Year(), c.date.Month(), c.date.Day())) << c.d;
    }
}

TEST(DateTime, ParseRefusesAnythingButTheExactForm) {
    // Most entries break one rule: a missing leading zero, a day the month lacks, a field past its
    // range, a wrong separator, a trailing space or a sign. 02/29/2023 has the right shape and
    // fails because 2023 is no leap year.
    const char* kBadG[] = {
        "", "2/29/2024 23:59:59", "02/29/2024 3:59:59", "02/30/2024 00:00:00", "02/29/2023 00:00:00",
        "13/01/2024 00:00:00", "00/10/2024 00:00:00", "01/01/0000 00:00:00", "01/01/2024 24:00:00",
        "01/01/2024 23:60:00", "01/01/2024 23:59:60", "01/01/2024T23:59:59", "01/01/2024 23:59:59 ",
        "01-01-2024 23:59:59", "+1/01/2024 23:59:59", "01/01/2024",
    };
    for (const char* text : kBadG) EXPECT_EQ(DateTime::ParseG(text), std::nullopt) << '"' << text << '"';
    const char* kBadD[] = {"", "02/30/2024", "2/3/2024", "02/29/2024 00:00:00", "02/29/20245"};
    for (const char* text : kBadD) EXPECT_EQ(DateTime::ParseD(text), std::nullopt) << '"' << text << '"';
}

TEST(DateTime, AddDaysCrossesMonthYearAndLeapDay) {
    // Fractions count as parts of a day, so 0.5 adds 12 hours. The 366-day row starts after the
    // leap day, so one year on is 365 days away and the result is 2 March.
    const struct { DateTime from; double days; const char* expected; } kCases[] = {
        {DateTime(2024, 2, 28, 10, 0, 0), 1, "02/29/2024 10:00:00"},
        {DateTime(2024, 2, 28, 10, 0, 0), 2, "03/01/2024 10:00:00"},
        {DateTime(2023, 2, 28, 10, 0, 0), 1, "03/01/2023 10:00:00"},
        {DateTime(2023, 12, 31, 23, 59, 59), 1, "01/01/2024 23:59:59"},
        {DateTime(2024, 3, 1), -1, "02/29/2024 00:00:00"},
        {DateTime(2024, 3, 1), 0.5, "03/01/2024 12:00:00"},
        {DateTime(2024, 3, 1), 366, "03/02/2025 00:00:00"},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.from.AddDays(c.days).FormatG(), c.expected);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    // Tick 0 is the lowest date, so even half a day back leaves the range and must throw.
    EXPECT_THROW(DateTime(1, 1, 1).AddDays(-0.5), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 2, 30), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
}

TEST(DateTime, DifferenceIsWholeSecondsCutTowardZero) {
    const DateTime base(2024, 6, 11, 21, 0, 0);
    // The offsets are added to the base as ticks. Minus 1.5 s must give -1, where rounding down
    // would give -2, and one tick short of 2 s still counts as 1.
    const struct { std::int64_t ticks; std::int64_t seconds; } kCases[] = {
        {0, 0},
        {DateTime::kTicksPerSecond - 1, 0},
        {2 * DateTime::kTicksPerSecond - 1, 1},
        {-(DateTime::kTicksPerSecond * 3 / 2), -1},
        {DateTime::kTicksPerDay, 86'400},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(DateTime::FromTicks(base.Ticks() + c.ticks).SecondsSince(base), c.seconds) << c.ticks;
}

// Restores the time zone the process had.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string before setenv, which may overwrite or release the
        // text getenv points at.
        if (const char* old = std::getenv("TZ")) old_ = old;
        // The 1 allows an existing value to be replaced. The C library takes up the new zone at
        // tzset.
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (old_.empty()) unsetenv("TZ");
        else setenv("TZ", old_.c_str(), 1);
        tzset();
    }

private:
    std::string old_;
};

TEST(DateTime, NowIsLocalWallClockTime) {
    // POSIX zone strings give the hours to add to local time to reach UTC, so the sign is
    // reversed: KST-9 is nine hours ahead and EST5 five hours behind.
    const struct { const char* zone; std::int64_t offsetSeconds; } kCases[] = {
        {"UTC0", 0}, {"KST-9", 9 * 3600}, {"EST5", -5 * 3600}};
    constexpr std::int64_t kUnixEpoch = 621'355'968'000'000'000;
    for (const auto& c : kCases) {
        // Lives for one pass of the loop, so the old zone is back before the next case saves it
        // again.
        const TimeZone zone(c.zone);
        // The clock Now reads: time() may lag it by a few milliseconds across a second boundary.
        const auto seconds = [] {
            return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
        };
        // Now has no fixed answer, so it is bracketed by two clock readings. With KST-9 the local
        // seconds must lie between before + 32400 and after + 32400.
        const std::int64_t before = seconds();
        const DateTime now = DateTime::Now();
        const std::int64_t after = seconds();
        const std::int64_t localSeconds = (now.Ticks() - kUnixEpoch) / DateTime::kTicksPerSecond;
        EXPECT_GE(localSeconds, before + c.offsetSeconds) << c.zone;
        EXPECT_LE(localSeconds, after + c.offsetSeconds) << c.zone;
    }
}

}  // namespace
