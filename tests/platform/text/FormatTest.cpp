/*
 * Checks number, template and time-span formatting against tables of expected text. N and C turn a
 * call into a Row: a closure to run, the text it must give and a label for failures. Check runs
 * the rows in turn, so a bad row does not hide those after it. The tests of bad input work the
 * other way round: the call must throw FormatError with an exact message, and returning is the
 * failure. The C++ type of a value matters, as a float and a double of the same literal can give
 * different text.
 */
#include "platform/text/Format.hpp"
#include "platform/text/TimeSpanFormat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

// make is called in Check and not while the table is built, so an exception counts against its own
// row.
struct Row {
    std::string expected;
    std::function<std::string()> make;
    std::string what;
};

void Check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // Without the catch, one throw would end the whole test and leave the later rows
        // unchecked.
        try {
            EXPECT_EQ(row.make(), row.expected) << row.what;
        } catch (const std::exception& e) {
            ADD_FAILURE() << row.what << " threw " << e.what();
        }
    }
}

// The value is captured in the type it was passed in, so 2.675f stays a float and -1 an int on the
// way to FormatNumber. The format is kept as a bare pointer, which suits string literals.
// std::to_string gives floating values six decimals, so the label for 0.00001 reads 0.000010.
template <class T>
Row N(T value, const char* format, const char* expected) {
    return {expected, [=] { return rt::FormatNumber(value, format); },
            std::string("FormatNumber(") + std::to_string(value) + ", \"" + format + "\")"};
}

// Arguments are copied into the closure, since it runs after C has returned. A const char* is
// copied as a pointer, so its text must outlive the table.
template <class... Args>
Row C(const char* expected, const char* composite, Args... args) {
    return {expected, [=] { return rt::Format(composite, args...); }, std::string("Format(\"") + composite + "\")"};
}

// A character or a pointer must not turn into "True".
static_assert(!std::is_constructible_v<rt::FormatArg, char> && !std::is_constructible_v<rt::FormatArg, int*>);

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
// Its magnitude, 9223372036854775808, does not fit in int64, so code that negates the value before
// printing it would overflow.
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

}  // namespace

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A float is read to 7 digits first,
// so 1234567.89f becomes 1234568. Trailing commas scale before rounding: 1234567 with one comma is
// 1234.567, hence 1,235, and 1234567890 with two is 1234.56789, hence 1235, ungrouped because no
// comma stands between digit places.
TEST(FormatNumber, GroupedWholeNumbers) {
    Check({
        N(0, "#,##0", "0"),
        N(7, "#,##0", "7"),
        N(999, "#,##0", "999"),
        N(1000, "#,##0", "1,000"),
        N(1234567, "#,##0", "1,234,567"),
        N(-1234567, "#,##0", "-1,234,567"),
        N(kInt64Max, "#,##0", "9,223,372,036,854,775,807"),
        N(kInt64Min, "#,##0", "-9,223,372,036,854,775,808"),
        N(std::numeric_limits<std::uint64_t>::max(), "#,##0", "18,446,744,073,709,551,615"),
        N(1234.5, "#,##0", "1,235"),  // half away from zero
        N(2.5, "#,##0", "3"),
        N(-2.5, "#,##0", "-3"),
        N(0.5, "#,##0", "1"),
        N(0.49, "#,##0", "0"),
        N(-0.4, "#,##0", "0"),  // never "-0"
        N(1e20, "#,##0", "100,000,000,000,000,000,000"),
        N(123456.7f, "#,##0", "123,457"),
        N(1234567.89f, "#,##0", "1,234,568"),  // a float keeps 7 digits
        N(0, "#,#0", "0"),
        N(5, "#,#0", "5"),
        N(1234567, "#,#0", "1,234,567"),
        N(-1000, "#,#0", "-1,000"),
        N(1234567, "#,##0,", "1,235"),  // a comma before the point divides by 1000
        N(1234567890, "0,,", "1235"),
    });
}

// As a double, 1.005 lies just below the half, but to 15 digits it is 1.00500000000000, so F2
// gives 1.01. P multiplies by 100 before rounding: 0.00049 becomes 0.049, then 0.0 %. In D3 the
// sign stands outside the three digits, so -7 is -007. Negative hex shows the width of the type: 8
// digits for int, 16 for int64. G3 turns to an exponent for 12345 because the number has more than
// 3 whole digits.
TEST(FormatNumber, StandardFormats) {
    Check({
        N(1234.56, "N1", "1,234.6"),
        N(0.05, "N1", "0.1"),
        N(-0.04, "N1", "0.0"),
        N(3, "N1", "3.0"),
        N(1234567.25, "N1", "1,234,567.3"),
        N(-9876.54f, "N1", "-9,876.5"),
        N(1234.5678, "N", "1,234.57"),
        N(2.5, "F0", "3"),
        N(3.49, "F0", "3"),
        N(-2.5, "F0", "-3"),
        N(-0.4, "F0", "0"),
        N(0, "F0", "0"),
        N(59.5f, "F0", "60"),
        N(1e16, "F0", "10000000000000000"),
        N(1.005, "F2", "1.01"),  // from 15 significant digits, as the game's runtime did
        N(0.05, "P1", "5.0 %"),
        N(0.05f, "P1", "5.0 %"),
        N(0.1, "P1", "10.0 %"),
        N(1, "P1", "100.0 %"),
        N(-0.125, "P1", "-12.5 %"),
        N(0.00049, "P1", "0.0 %"),
        N(12.345, "P1", "1,234.5 %"),
        N(0.5, "P", "50.00 %"),
        N(7, "D3", "007"),
        N(123, "D3", "123"),
        N(1234, "D3", "1234"),
        N(-7, "D3", "-007"),
        N(255, "X", "FF"),
        N(255, "x4", "00ff"),
        N(-1, "X", "FFFFFFFF"),
        N(std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"),
        N(0, "X", "0"),
        N(12345, "G3", "1.23E+04"),
        N(0.000123, "G", "0.000123"),
        N(0.1, "R", "0.1"),
        N(12345.678, "E2", "1.23E+004"),
        N(-0.00012, "e1", "-1.2e-004"),
    });
}

TEST(FormatNumber, CustomPictures) {
    Check({
        N(7, "000", "007"),
        N(123, "000", "123"),
        N(5, "00", "05"),
        N(123, "00", "123"),
        N(0, "##", ""),
        N(5, "##", "5"),
        N(1, "00:", "01:"),
        N(1, "##:", "1:"),
        N(0, "##:", ":"),
        N(2.675f, "0.00", "2.68"),  // 2.67499995 as a float, read to 7 digits first
        N(2.675, "0.00", "2.68"),
        N(2.675f, "F2", "2.68"),
        N(2.5, "0.0#", "2.5"),
        N(2.555, "0.0#", "2.56"),
        N(0.5, "#.##", ".5"),
        N(-1234, "#,##0;(#,##0);zero", "(1,234)"),
        N(0, "#,##0;(#,##0);zero", "zero"),
        N(-0.4, "#,##0;(#,##0);zero", "zero"),
        N(5, "#,##0;(#,##0);zero", "5"),
        N(-5, "0;;zero", "-5"),  // an empty negative section falls back to the first
        N(0.256, "0%", "26%"),
        N(0.0256, "0.0\xE2\x80\xB0", "25.6\xE2\x80\xB0"),
        N(12345, "0.0E+00", "1.2E+04"),
        N(0.00012345, "0.0E+00", "1.2E-04"),
        N(12345, "0.0e0", "1.2e4"),
        N(5, "'#'0", "#5"),
        N(5, "\\#0", "#5"),
        N(5, "\"x;y\" 0", "x;y 5"),
        N(5, "Ex0", "Ex5"),
    });
}

// The sum 0.1 + 0.2 needs 17 digits to read back as the same double, while the float sum is
// already the float nearest 0.3. Large values may go either way: 1e7f prints as 1E+07, but
// 16777216.0f keeps all eight digits, since seven would read back as another float. On the small
// side, 0.0001 is plain and 0.00001 is not. NaN and the infinities ignore the format.
TEST(FormatNumber, DefaultTextIsTheShortestRoundTrip) {
    Check({
        N(0.3f, "", "0.3"),
        N(0.1f + 0.2f, "", "0.3"),
        N(0.1 + 0.2, "", "0.30000000000000004"),
        N(7 * 0.1f, "", "0.7"),
        N(7 * 0.1, "", "0.7000000000000001"),
        N(-0.1f, "", "-0.1"),
        N(-1.0f, "", "-1"),
        N(-60.0, "", "-60"),
        N(0.0, "", "0"),
        N(-0.0, "", "0"),
        N(1e15, "", "1E+15"),
        N(123456789012345.0, "", "123456789012345"),
        N(0.0001, "", "0.0001"),
        N(0.00001, "", "1E-05"),
        N(1e7f, "", "1E+07"),
        N(16777216.0f, "", "16777216"),
        N(1.0f / 3.0f, "", "0.33333334"),
        N(std::numeric_limits<double>::quiet_NaN(), "", "NaN"),
        N(std::numeric_limits<float>::infinity(), "#,##0", "Infinity"),
        N(-std::numeric_limits<double>::infinity(), "N1", "-Infinity"),
        N(kInt64Min, "", "-9223372036854775808"),
    });
}

// 3725 seconds split into 1, 2 and 5, giving 1:02:05. For 125 the hours are 0, which "##:" prints
// as a bare colon, so the text is :02:05. C++ division truncates toward zero, so -3725 splits into
// -1, -2 and -5 and the parts carry their own minus. In "{{{0}}}" the outer pairs are literal
// braces around the item, giving {7}. In the row on counting characters, three bytes make one
// character, so width 3 adds two spaces.
TEST(Format, TheGamesTemplates) {
    Check({
        C("X3", "X{0}", 3),
        C("X 12", "X {0}", 12),
        C("x 2", "x {0}", 2),
        C("+5.0 %", "+{0:P1}", 0.05),
        C("+5.0 %", "+{0:P1}", 0.05f),
        C("\xE8\xA7\x82\xE7\x9C\x8B 10.0 % \xE4\xBD\x93", "\xE8\xA7\x82\xE7\x9C\x8B {0:P1} \xE4\xBD\x93", 0.1),
        C("\xE8\x87\xB3\xE5\xB0\x91 3000 \xE9\x87\x91", "\xE8\x87\xB3\xE5\xB0\x91 {0} \xE9\x87\x91", 3000),
        C("2/5", "{0}/{1}", 2, 5),
        C("01:05", "{0:00:}{1:00}", 65 / 60, 65 % 60),
        C("1:02:05", "{0:##:}{1:00:}{2:00}", 3725 / 3600, 3725 % 3600 / 60, 3725 % 60),
        C(":02:05", "{0:##:}{1:00:}{2:00}", 125 / 3600, 125 % 3600 / 60, 125 % 60),
        C("-1:-02:-05", "{0:##:}{1:00:}{2:00}", -3725 / 3600, -3725 % 3600 / 60, -3725 % 60),
        C("12 / 30(5)", "{0:#,##0} / {1:#,##0}({2})", 12, 30, 5),
        C("1,500 coins, 3 gems", "{0:#,##0} coins, {1} gems", 1500, 3),
        C("daily_float_2", "daily_float_{0}", 2),
        C("/capi/config?gameid=10023&type=a", "/capi/config?gameid={0}&type={1}", 10023, "a"),
        C("init: True - ready", "init: {0} - {1}", true, std::string("ready")),
        C("load error: -3-no fill", "load error: {0}-{1}", -3, "no fill"),
        C("Zombie_007", "Zombie_{0:000}", 7),
        C("Npc_123", "Npc_{0:D3}", 123),
        C("{7}", "{{{0}}}", 7),
        C("   42|ab  |", "{0,5}|{1,-4}|", 42, "ab"),
        C("\xE9\x87\x91  |", "{0,-3}|", "\xE9\x87\x91"),  // alignment counts characters
        C("b a b", "{1} {0} {1}", "a", "b"),
        C("3 4", "{0:} {1 }", 3, 4),
        C("no items", "no items"),
    });
}

TEST(Format, BrokenTemplatesAreClearErrors) {
    // Positions count from 0. An item left open is reported at its opening brace, so 1 for "X{0";
    // a bad alignment is reported where its number ends, so 8 for "{0,10001}". 10001 and -10001
    // are the first widths past the limit on either side.
    const std::pair<std::function<std::string()>, std::string> cases[]{
        {[] { return rt::Format("X{0", 1); }, "format item not closed at 1 of 'X{0'"},
        {[] { return rt::Format("{0:N1", 1); }, "format item not closed at 0 of '{0:N1'"},
        {[] { return rt::Format("a}b"); }, "'}' without its '{' (write '}}' for a brace) at 1 of 'a}b'"},
        {[] { return rt::Format("{1}", 1); }, "format item {1} has no argument (1 given) at 0 of '{1}'"},
        {[] { return rt::Format("{x}", 1); }, "bad format item at 1 of '{x}'"},
        {[] { return rt::Format("{0 x}", 1); }, "bad format item at 0 of '{0 x}'"},
        {[] { return rt::FormatNumber(2.5, "D"); }, "format 'D' needs a whole number"},
        {[] { return rt::FormatNumber(2.5f, "X8"); }, "format 'X8' needs a whole number"},
        {[] { return rt::FormatNumber(1, "Q"); }, "unknown number format 'Q'"},
        {[] { return rt::FormatNumber(1, "N100"); }, "precision of format 'N100' is above 99"},
        // Padding that would negate out of range or fill gigabytes.
        {[] { return rt::Format("{0,-2147483648}", 1); }, "alignment wider than 10000 at 14 of '{0,-2147483648}'"},
        {[] { return rt::Format("{0,2000000000}", 1); }, "alignment wider than 10000 at 13 of '{0,2000000000}'"},
        {[] { return rt::Format("{0,10001}", 1); }, "alignment wider than 10000 at 8 of '{0,10001}'"},
        {[] { return rt::Format("{0,-10001}", 1); }, "alignment wider than 10000 at 9 of '{0,-10001}'"},
    };
    for (const auto& [make, message] : cases) {
        try {
            // make() runs while the failure message is being built. If it throws, no failure has
            // been recorded yet and control goes to the catch; if it returns, the report shows the
            // text it gave.
            ADD_FAILURE() << "accepted, gave '" << make() << "'";
        } catch (const rt::FormatError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

// 90061 seconds are one day, one hour, one minute and one second: without d the day is dropped and
// hh shows 01, not 25. The sign is not printed, so -3600 reads 01:00. FF drops trailing zeros but
// the escaped point before it stays, hence "01." for 1.0. 900000000000 seconds are 10416666 days
// and 16 hours.
TEST(FormatTimeSpan, CustomSpanFormats) {
    const std::tuple<double, const char*, const char*> rows[]{
        {5 * 3600 + 3 * 60 + 9, "hh\\:mm\\:ss", "05:03:09"},
        {86399, "hh\\:mm\\:ss", "23:59:59"},
        {0, "hh\\:mm\\:ss", "00:00:00"},
        {90061, "hh\\:mm\\:ss", "01:01:01"},  // hours of the day
        {90061, "d\\.hh\\:mm\\:ss", "1.01:01:01"},
        {3720, "h' h 'm' min'", "1 h 2 min"},
        {-3600, "hh\\:mm", "01:00"},
        {1.5, "s\\.f", "1.5"},
        {1.25, "ss\\.FF", "01.25"},
        {1.0, "ss\\.FF", "01."},
        {900000000000, "d\\.hh\\:mm\\:ss", "10416666.16:00:00"},  // near the longest span there is
    };
    for (const auto& [seconds, format, expected] : rows) EXPECT_EQ(rt::FormatTimeSpan(seconds, format), expected) << format;

    const std::pair<const char*, const char*> bad[]{
        {"hh:mm", "':' must be escaped or quoted in time-span format 'hh:mm'"},
        {"hhh", "too many 'h' in time-span format 'hhh'"},
        {"hh'", "unclosed quote in time-span format 'hh''"},
    };
    for (const auto& [format, message] : bad) {
        try {
            ADD_FAILURE() << "accepted '" << format << "', gave '" << rt::FormatTimeSpan(60, format) << "'";
        } catch (const rt::FormatError& e) {
            // Wrapped in std::string so that the text is compared; two const char* would be
            // compared by address.
            EXPECT_EQ(e.what(), std::string(message));
        }
    }
}

// A tick is 100 nanoseconds, so int64 holds about 922337203685.48 seconds, and 922337203686 is the
// first whole second beyond it. NaN has its own message because comparisons with it are false, so
// a range check alone could let it through.
TEST(FormatTimeSpan, SpansThatAreNoNumberOrTooLongAreRefused) {
    const std::pair<double, const char*> rows[]{
        {std::nan(""), "a time span of NaN seconds"},
        {1e300, "a time span too long for 64-bit ticks"},
        {-1e300, "a time span too long for 64-bit ticks"},
        {std::numeric_limits<double>::infinity(), "a time span too long for 64-bit ticks"},
        {922337203686, "a time span too long for 64-bit ticks"},
    };
    for (const auto& [seconds, message] : rows) {
        try {
            // The span is formatted while the message is built, so a refusal jumps to the catch
            // before a failure is recorded.
            ADD_FAILURE() << "accepted " << seconds << ", gave '" << rt::FormatTimeSpan(seconds, "hh\\:mm\\:ss\\.fff") << "'";
        } catch (const rt::FormatError& e) {
            EXPECT_EQ(e.what(), std::string(message)) << seconds;
        }
    }
}
