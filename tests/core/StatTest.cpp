/*
 * Pins the numbers the Stat lookups return for guns, armor, hammers, usable items, upgrade prices
 * and experience. Most tests walk a table of item, level and expected result, and the two Expect
 * helpers serve the lookups that share a signature. The price total is instead checked against a
 * running sum of GetPrice, so those two functions must change together. Another test probes the
 * top of the level range, where int arithmetic could wrap. The lookups are called as plain
 * functions with no setup, so the tests do not depend on order.
 */
#include "core/Stat.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using DIR = EnumList::DIR;

// The expected pair holds the lower end in x and the upper end in y.
struct PairCase {
    int item, lv;
    glm::vec2 expected;
};

// Compares exactly, without a tolerance, so the expected values must be ones a float holds
// precisely. The label and row numbers in the message identify the row that failed.
void ExpectPairs(const char* what, const std::function<glm::vec2(int, int)>& stat, const std::vector<PairCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(stat(c.item, c.lv), c.expected) << what << " " << c.item << " at level " << c.lv;
}

struct IntCase {
    int item, lv, expected;
};

void ExpectInts(const char* what, const std::function<int(int, int)>& stat, const std::vector<IntCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(stat(c.item, c.lv), c.expected) << what << " " << c.item << " at level " << c.lv;
}

// Guns run from 0 to 6. The rows for 7 and -1 expect a zero pair, so an index outside the range
// must yield no power.
TEST(Stat, GunPowerByGunAndLevel) {
    ExpectPairs("gun", Stat::GetGunPower,
                {{0, 0, {1, 2}},    {0, 3, {8, 12}},   {0, 7, {24, 32}},   {1, 0, {1, 4}},    {1, 2, {6, 18}},
                 {2, 1, {6, 15}},   {3, 2, {3, 12}},   {4, 0, {1, 1}},     {4, 3, {4, 8}},    {4, 9, {30, 40}},
                 {5, 0, {34, 40}},  {5, 1, {70, 85}},  {6, 3, {4, 10}},    {7, 0, {0, 0}},    {-1, 4, {0, 0}}});
}

// Growth is not a straight line: gun 0 gains 12 rounds over its first three levels and 18 over the
// next three, from 100 to 112 to 130. Gun 7 gives 0.
TEST(Stat, GunAmmunitionByGunAndLevel) {
    ExpectInts("gun", Stat::GetGunBulletCount,
               {{0, 0, 100}, {0, 3, 112}, {0, 6, 130}, {1, 2, 16}, {2, 2, 35}, {3, 0, 20}, {3, 4, 36},
                {4, 1, 43},  {5, 3, 8},   {6, 9, 95},  {7, 5, 0}});
}

TEST(Stat, GunStunIntervalAndRange) {
    struct Case {
        int gun;
        float stun, delay, right, left;
    };
    const std::vector<Case> cases = {
        {0, 0.1f, 0.1f, 4, 3}, {1, 0.3f, 0.8f, 2.5f, 2.5f}, {2, 0.3f, 0.4f, 4, 3}, {3, 0, 0.3f, 4, 4},
        {4, 0, 0.2f, 2, 2},    {5, 0.3f, 2.0f, 0, 0},       {6, 0.7f, 0.1f, 2, 2}, {7, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Stat::GetGunStun(c.gun), c.stun) << c.gun;
        EXPECT_FLOAT_EQ(Stat::GetGunSpeed(c.gun), c.delay) << c.gun;
        EXPECT_FLOAT_EQ(Stat::GetGunDist(c.gun, DIR::Right), c.right) << c.gun;
        // Only Right has its own range; None and Up fall in with Left. Gun 0 thus reaches 4 to the
        // right and 3 for these.
        for (DIR other : {DIR::Left, DIR::None, DIR::Up}) EXPECT_FLOAT_EQ(Stat::GetGunDist(c.gun, other), c.left) << c.gun;
    }
}

// Unknown armor 5 gives 0 health and defence, and a level of -1 gives 0 defence. Armors 0 and 4
// have no element power even at level 5.
TEST(Stat, ArmorHealthDefenceAndElement) {
    ExpectInts("armor hp", Stat::GetArmorHp,
               {{0, 0, 75}, {0, 2, 89}, {1, 0, 50}, {2, 1, 116}, {3, 3, 53}, {4, 2, 72}, {5, 0, 0}});
    ExpectInts("armor def", Stat::GetArmorDef,
               {{0, 0, 6}, {0, 2, 21}, {1, 4, 30}, {2, 0, 4}, {3, 3, 38}, {4, 1, 11}, {0, -1, 0}, {5, 3, 0}});
    ExpectInts("armor element", Stat::GetArmorEtcPower, {{0, 5, 0}, {1, 5, 1}, {2, 3, 4}, {3, 0, 1}, {4, 5, 0}});
}

// The two ends of a hammer's power need not rise together: hammer 1 goes from 4 to 4 at level 3 to
// 5 to 10 at level 4.
TEST(Stat, HammerPowerDoorElementAndFixedValues) {
    ExpectPairs("hammer", Stat::GetHammerPower,
                {{0, 0, {3, 4}}, {0, 2, {8, 14}}, {1, 3, {4, 4}}, {1, 4, {5, 10}}, {2, 2, {3, 3}}, {3, 4, {5, 10}},
                 {4, 6, {7, 7}}, {5, 0, {0, 0}}});
    ExpectInts("hammer door", Stat::GetHammerDoorPower, {{0, 0, 4}, {0, 2, 14}, {3, 2, 9}, {4, 0, 3}, {5, 2, 0}});
    ExpectInts("hammer element", Stat::GetHammerEtcPower, {{0, 3, 0}, {1, 3, 1}, {2, 4, 5}, {3, 0, 1}, {4, 2, 0}});
    for (int hammer = 0; hammer < 5; ++hammer) EXPECT_FLOAT_EQ(Stat::GetHammerStun(hammer), 2.0f) << hammer;
    // An unknown hammer falls back to a stun of 1, unlike the power lookups, which fall back to
    // zero.
    EXPECT_FLOAT_EQ(Stat::GetHammerStun(5), 1.0f);
    for (int hammer : {0, 4, 9}) {
        EXPECT_FLOAT_EQ(Stat::GetHammerExtent(hammer), 1.0f);
        EXPECT_FLOAT_EQ(Stat::GetHammerDelay(hammer), 1.0f);
    }
}

TEST(Stat, UsableItemStrengthCoolDownAndExtra) {
    ExpectPairs("item", Stat::GetItemPower,
                {{0, 0, {10, 15}}, {0, 2, {20, 25}}, {1, 0, {15, 20}}, {2, 0, {20, 60}}, {2, 2, {90, 270}},
                 {3, 1, {3, 10}}, {4, 0, {0, 0}}});
    // Indexed by item; the last entry is an unknown item, which has no cool-down.
    const std::vector<float> coolDown{15, 15, 20, 15, 0};
    for (int item = 0; item < 5; ++item) EXPECT_FLOAT_EQ(Stat::GetItemTime(item, 3), coolDown[item]) << item;
    ExpectInts("item extra", Stat::GetItemEtc, {{0, 0, 2}, {2, 3, 5}, {3, 7, 9}, {4, 3, 0}});
}

TEST(Stat, UpgradePricesAndTheirCap) {
    struct Case {
        int invenType, item, stat;
        // Entry n is the price asked at level n, that is, for the step from n to n + 1.
        std::vector<int> levels0to10;
    };
    // In the rows for types 0 to 3 the price stops at 9, even where the step would overshoot: 2,
    // 4, 6, 8, then 9 instead of 10. Type 4 has no such stop within these levels and reaches 110
    // at level 10.
    const std::vector<Case> cases = {
        {0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}},
        {1, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}},
        {0, 5, 0, {5, 7, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {1, 5, 1, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {0, 1, 1, {2, 4, 6, 8, 9, 9, 9, 9, 9, 9, 9}},
        {0, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}},
        {2, 3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}},
        {3, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}},
        {3, 2, 1, {2, 4, 6, 8, 9, 9, 9, 9, 9, 9, 9}},
        {3, 4, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}},
        {4, 0, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}},
        {4, 1, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}},
        {4, 2, 0, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}},
        {4, 3, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& c : cases)
        for (int lv = 0; lv <= 10; ++lv)
            EXPECT_EQ(Stat::GetPrice(c.invenType, c.item, c.stat, lv), c.levels0to10[lv])
                << "type " << c.invenType << " item " << c.item << " stat " << c.stat << " level " << lv;
}

// What the upgrade screen's star counter adds up: one constant-time sum, whatever the level.
TEST(Stat, PriceTotalIsTheSumOfTheStepPrices) {
    for (int invenType = 0; invenType <= 4; ++invenType)
        for (int item = 0; item <= 7; ++item)
            for (int stat = 0; stat < 2; ++stat) {
                int sum = 0;
                // The sum is compared before this level's price is added, so the total for a level
                // covers only the steps below it. For type 0, item 0, stat 0 the total at level 3
                // is 1 + 2 + 3 = 6, and at level 0 it is 0.
                for (int lv = 0; lv <= Stat::MaxLv; ++lv) {
                    // Every level is still summed, but only the first 41 and the last are
                    // compared, which keeps the number of assertions down.
                    if (lv <= 40 || lv == Stat::MaxLv) {
                        ASSERT_EQ(Stat::GetPriceTotal(invenType, item, stat, lv), sum)
                            << "type " << invenType << " item " << item << " stat " << stat << " level " << lv;
                    }
                    // The price at the cap itself is left out, so after the loop the sum equals
                    // the total at MaxLv and can serve the check on an oversized level.
                    if (lv < Stat::MaxLv) sum += Stat::GetPrice(invenType, item, stat, lv);
                }
                EXPECT_EQ(Stat::GetPriceTotal(invenType, item, stat, 2'000'000'000), sum) << "levels count up to the cap";
                EXPECT_EQ(Stat::GetPriceTotal(invenType, item, stat, -4), 0);
            }
}

// Saved records hold item and upgrade levels up to MaxLv each, so stat levels up to twice that:
// there every statistic still grows with the level (a wrapped int would not), every power fits
// in an int, and so do the stars spent on all items together.
TEST(Stat, TheHighestLevelsStayWithinAnInt) {
    const int top = 2 * Stat::MaxLv;
    // Held as a double, so adding the bonus margin below cannot itself overflow.
    const double intMax = std::numeric_limits<int>::max();
    // Equality is allowed between the top two levels, since a statistic may be flat there; a drop
    // or a negative value is what wrapping would show.
    const auto expectGrows = [&](const char* what, int item, const std::function<double(int)>& stat) {
        EXPECT_GE(stat(top), stat(top - 1)) << what << " " << item;
        EXPECT_GE(stat(top), 0.0) << what << " " << item;
        EXPECT_LT(stat(top) + 100.0, intMax) << what << " " << item << " with the largest item-level bonus";
    };
    // Only known items are looped over here and below; an unknown one returns zero and would pass
    // without testing anything.
    for (int gun = 0; gun <= 6; ++gun) {
        expectGrows("gun min", gun, [gun](int lv) { return Stat::GetGunPower(gun, lv).x; });
        expectGrows("gun max", gun, [gun](int lv) { return Stat::GetGunPower(gun, lv).y; });
        expectGrows("bullets", gun, [gun](int lv) { return Stat::GetGunBulletCount(gun, lv); });
    }
    for (int item = 0; item <= 4; ++item) {
        expectGrows("armor hp", item, [item](int lv) { return Stat::GetArmorHp(item, lv); });
        expectGrows("armor def", item, [item](int lv) { return Stat::GetArmorDef(item, lv); });
        expectGrows("armor element", item, [item](int lv) { return Stat::GetArmorEtcPower(item, lv); });
        expectGrows("hammer min", item, [item](int lv) { return Stat::GetHammerPower(item, lv).x; });
        expectGrows("hammer max", item, [item](int lv) { return Stat::GetHammerPower(item, lv).y; });
        expectGrows("hammer door", item, [item](int lv) { return Stat::GetHammerDoorPower(item, lv); });
        expectGrows("hammer element", item, [item](int lv) { return Stat::GetHammerEtcPower(item, lv); });
    }
    for (int item = 0; item <= 3; ++item) {
        expectGrows("item min", item, [item](int lv) { return Stat::GetItemPower(item, lv).x; });
        expectGrows("item max", item, [item](int lv) { return Stat::GetItemPower(item, lv).y; });
        expectGrows("item extra", item, [item](int lv) { return Stat::GetItemEtc(item, lv); });
    }
    // Summed in 64 bits so that the 80 totals, four types by ten items by two stats, cannot wrap
    // before the comparison.
    std::int64_t stars = 0;
    for (int type : {0, 2, 3, 4})
        for (int item = 0; item < 10; ++item)
            for (int stat = 0; stat < 2; ++stat) stars += Stat::GetPriceTotal(type, item, stat, Stat::MaxLv);
    EXPECT_LT(stars, std::numeric_limits<int>::max());
}

TEST(Stat, ExperienceForTheNextItemLevel) {
    struct Case {
        int invenType, item;
        std::vector<int> levels0to7;
    };
    // The need rises by one per level and stops at 5. Rows starting at 0 get there at level 5,
    // those starting at 2 at level 3, and type 4 asks for 5 from the beginning.
    const std::vector<Case> cases = {
        {0, 0, {0, 1, 2, 3, 4, 5, 5, 5}}, {1, 5, {0, 1, 2, 3, 4, 5, 5, 5}}, {2, 0, {0, 1, 2, 3, 4, 5, 5, 5}},
        {2, 1, {2, 3, 4, 5, 5, 5, 5, 5}}, {3, 3, {2, 3, 4, 5, 5, 5, 5, 5}}, {3, 1, {0, 1, 2, 3, 4, 5, 5, 5}},
        {4, 0, {5, 5, 5, 5, 5, 5, 5, 5}},
    };
    for (const auto& c : cases)
        for (int lv = 0; lv <= 7; ++lv)
            EXPECT_EQ(Stat::GetLvExp(c.invenType, c.item, lv), c.levels0to7[lv])
                << "type " << c.invenType << " item " << c.item << " level " << lv;
}

}  // namespace
