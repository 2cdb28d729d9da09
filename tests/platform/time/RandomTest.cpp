/*
 * Checks the shared random generator by seeding it first and then drawing from it. The generator
 * is global state, so a test that skipped the seed would depend on the tests before it. Integer
 * ranges leave out the upper bound, while float ranges may return it.
 */
#include "platform/time/Random.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

std::vector<float> Draws(std::uint32_t seed) {
    rt::Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(rt::Random::Range(0, 1000)));
        out.push_back(rt::Random::Range(-2.0f, 2.0f));
        out.push_back(rt::Random::value());
    }
    return out;
}

TEST(Random, SameSeedSameDrawsAndTheyDoNotDependOnTheStandardLibrary) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
    // The first output of the 32-bit Mersenne Twister seeded with 42 is 1608637542.
    rt::Random::Seed(42);
    // 42 is the remainder of that output divided by 100. Scaling the output to the range would
    // give 37.
    EXPECT_EQ(rt::Random::Range(0, 100), 42);
}

// An empty or reversed range gives min: both {5, 5} and {5, 3} yield 5.
struct IntCase {
    int min, max;
    int lowest, highest;  // the values that must come up
};

class IntRange : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntRange, ExcludesTheUpperBoundAndCoversTheRest) {
    const auto& c = GetParam();
    rt::Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rt::Random::Range(c.min, c.max);
        ASSERT_GE(v, c.lowest);
        ASSERT_LE(v, c.highest);
        seen.insert(v);
    }
    // Computed in 64 bits, as the full int range has more values than int can hold. Coverage is
    // checked for small spans, where 2000 draws reach every value.
    const std::int64_t span = std::int64_t{c.highest} - c.lowest + 1;
    if (span < 20) {
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), span);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntRange,
                         ::testing::Values(IntCase{0, 4, 0, 3}, IntCase{-3, 3, -3, 2}, IntCase{6, 11, 6, 10},
                                           IntCase{0, 1, 0, 0}, IntCase{5, 5, 5, 5}, IntCase{5, 3, 5, 5},
                                           IntCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}));

TEST(Random, FloatRangesIncludeBothEnds) {
    rt::Random::Seed(3);
    for (int i = 0; i < 2000; ++i) {
        const float f = rt::Random::Range(-0.11f, 0.11f);
        ASSERT_GE(f, -0.11f);
        ASSERT_LE(f, 0.11f);
        const float v = rt::Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // The small margin allows for rounding in the length.
        ASSERT_LE(glm::length(rt::Random::insideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_EQ(rt::Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
