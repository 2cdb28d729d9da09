/*
 * Turns an item number and a 0-based level into equipment numbers through closed formulas, so a
 * result depends on its arguments and constants alone. Power ranges and capacities are switches
 * over the item number, gun timings come from a small table, and prices from a first/slope/cap
 * rule that the single-step and the total price share. Changing a formula therefore changes what
 * an already saved level is worth.
 */
#include "core/Stat.hpp"

#include "core/Info.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// Sum over j = 0..lv of (first + step * j); 0 below level 0.
float LevelSum(int lv, float first, float step) {
    if (lv < 0) return 0.0f;
    // There are lv + 1 terms, summed without a loop. For lv 2, first 4, step 2: n is 3, and 3 * 4
    // + 2 * 3 * 2 / 2 = 18, the same as 4 + 6 + 8.
    const double n = static_cast<double>(lv) + 1.0;
    return static_cast<float>(n * first + step * n * (n - 1.0) / 2.0);
}

// Truncated toward zero, as the float-to-integer conversions of the game do.
float Trunc(float value) { return static_cast<float>(static_cast<int>(value)); }

constexpr int kPriceCap = 9;
constexpr int kNoCap = std::numeric_limits<int>::max();

// The price of upgrade step lv is min(first + slope * lv, cap).
struct PriceRule {
    int first;
    int slope;
    int cap;
};

// Usable items (invenType 4) leave first with uncapped rules. The other types return early only
// for a special item and stat pair; whatever matches none falls through to the common rule at the
// end.
PriceRule PriceRuleOf(int invenType, int item, int upgreadType) {
    if (invenType == 4) {
        if (item == 0 || item == 1) return {10, 10, kNoCap};
        if (item == 2) return {5, 5, kNoCap};
        return {1, 1, kNoCap};
    }
    if (invenType == 0 || invenType == 1) {
        // Steps cost 5, 7, 9 and then stay at 9.
        if (item == 5 && upgreadType == 0) return {5, 2, kPriceCap};
        // The first price already lies above the cap, so every step costs 9.
        if (item == 5 && upgreadType == 1) return {10, 2, kPriceCap};
        if (item == 1 && upgreadType == 1) return {2, 2, kPriceCap};
    } else if (invenType == 3 && item >= 1 && item <= 4 && upgreadType == 1) {
        return {2, 2, kPriceCap};
    }
    return {1, 1, kPriceCap};
}

}  // namespace

glm::vec2 Stat::GetGunPower(int item, int lv) {
    const float L = static_cast<float>(lv + 1);
    switch (item) {
        case 0: {
            // The multiplier k grows by one every four levels. At lv 0, L is 1 and k is 2, giving
            // (1, 2); at lv 7, L is 8 and k is 4, giving (24, 32).
            const float k = Trunc(L * 0.25f) + 2.0f;
            return {L * std::max(k - 1.0f, 1.0f), L * k};
        }
        case 1: return {LevelSum(lv, 1, 1), LevelSum(lv, 4, 2)};
        case 2: return {LevelSum(lv, 2, 2), LevelSum(lv, 6, 3)};
        case 3: return {L, LevelSum(lv, 3, 1)};
        case 4: {
            // k is still 0 for lv 0 to 2, so the floor of 1 keeps the minimum from dropping to 0
            // there. Level 2 gives (3, 3), level 3 has k = 1 and gives (4, 8).
            const float k = Trunc(L * 0.3f);
            return {L * std::max(k, 1.0f), L * (k + 1.0f)};
        }
        case 5: return {LevelSum(lv, 34, 2), LevelSum(lv, 40, 5)};
        case 6: return {L, LevelSum(lv, 1, 1)};
        default: return {0.0f, 0.0f};
    }
}

int Stat::GetGunBulletCount(int item, int lv) {
    const float L = static_cast<float>(lv + 1);
    switch (item) {
        // The growing factor applies to all levels at once, not just the newest. Level 2 gives 2 *
        // 3 + 100 = 106, level 3 gives 3 * 4 + 100 = 112.
        case 0: return lv * (static_cast<int>(L * 0.3f) + 3) + 100;
        case 1: return 3 * lv + 10;
        case 2: return 5 * lv + 25;
        case 3: return lv * (static_cast<int>(L * 0.2f) + 3) + 20;
        case 4: return 3 * lv + 40;
        case 5: return lv + 5;
        case 6: return lv * (static_cast<int>(L * 0.2f) + 3) + 50;
        default: return 0;
    }
}

namespace {
struct GunTiming {
    float stun;
    float delay;
};
// Indexed by gun number, each row being stun then delay; a new gun must be appended in number
// order.
constexpr std::array<GunTiming, 7> kGunTiming{{
    {0.1f, 0.1f}, {0.3f, 0.8f}, {0.3f, 0.4f}, {0.0f, 0.3f}, {0.0f, 0.2f}, {0.3f, 2.0f}, {0.7f, 0.1f},
}};
// Bounds check for the table: both getters must pass it before indexing.
bool IsGun(int item) { return item >= 0 && item < static_cast<int>(kGunTiming.size()); }
}  // namespace

float Stat::GetGunStun(int item) { return IsGun(item) ? kGunTiming[item].stun : 0.0f; }

float Stat::GetGunSpeed(int item) { return IsGun(item) ? kGunTiming[item].delay : 0.0f; }

float Stat::GetGunDist(int gun, EnumList::DIR dir) {
    // Matters to guns 0 and 2 alone; for them any direction other than Right gets the shorter
    // reach.
    const bool right = dir == EnumList::DIR::Right;
    switch (gun) {
        case 0:
        case 2: return right ? 4.0f : 3.0f;
        case 1: return 2.5f;
        case 3: return 4.0f;
        case 4:
        case 6: return 2.0f;
        default: return 0.0f;  // gun 5 too: the launcher never shoots straight
    }
}

int Stat::GetArmorHp(int item, int lv) {
    switch (item) {
        // Each level adds more than the one before, and level 0 leaves the bare constant: 75 at lv
        // 0, 81 at lv 1, 89 at lv 2.
        case 0: return lv * (lv + 5) + 75;
        case 1: return lv * (lv + 5) + 50;
        case 2: return lv * (lv + 15) + 100;
        case 3: return lv * (lv + 3) + 35;
        case 4: return lv * (lv + 4) + 60;
        default: return 0;
    }
}

int Stat::GetArmorDef(int item, int lv) {
    if (lv + 1 < 1) return 0;
    // Sum of 0 to lv - 1, which makes each level's gain one point larger than the last. Armor 0 at
    // lv 3 has 21 + 3 + 6 = 30, that is 6 + 7 + 8 + 9.
    const int T = lv * (lv - 1) / 2;
    switch (item) {
        case 0: return 7 * lv + T + 6;
        case 1:
        case 2: return 5 * lv + T + 4;
        case 3: return 9 * lv + T + 8;
        case 4: return 6 * lv + T + 5;
        default: return 0;
    }
}

int Stat::GetArmorEtcPower(int item, int lv) {
    switch (item) {
        case 1: return 1;
        case 2:
        case 3: return lv + 1;
        default: return 0;
    }
}

glm::vec2 Stat::GetHammerPower(int item, int lv) {
    const float L = static_cast<float>(lv + 1);
    switch (item) {
        case 0: return {L * (L + 1.0f) / 2.0f + 2.0f, L * (L + 1.0f) + 2.0f};
        case 1:
        // Minimum and maximum are equal until L reaches 5: level 3 gives (4, 4), level 4 gives (5,
        // 10).
        case 3: return {L, L * (Trunc(L * 0.2f) + 1.0f)};
        case 2:
        case 4: return {L, L};
        default: return {0.0f, 0.0f};
    }
}

int Stat::GetHammerDoorPower(int item, int lv) {
    if (item == 0) return 5 * lv + 4;
    return item >= 1 && item <= 4 ? 3 * lv + 3 : 0;
}

int Stat::GetHammerEtcPower(int item, int lv) {
    switch (item) {
        case 1:
        case 3: return 1;
        case 2: return lv + 1;
        default: return 0;
    }
}

float Stat::GetHammerExtent(int) { return 1.0f; }

float Stat::GetHammerStun(int item) { return item < 5 ? 2.0f : 1.0f; }

float Stat::GetHammerDelay(int) { return 1.0f; }

glm::vec2 Stat::GetItemPower(int item, int lv) {
    const float up = 5.0f * static_cast<float>(lv);
    const float L = static_cast<float>(lv + 1);
    switch (item) {
        case 0: return {10.0f + up, 15.0f + up};
        case 1: return {15.0f + up, 20.0f + up};
        case 2: {
            // S adds 2, 3, 4 and so on, one term per level from 0. At lv 1 it is 5, giving (50,
            // 150).
            const float S = LevelSum(lv, 2, 1);
            return {10.0f * S, 30.0f * S};
        }
        case 3: return {L * (L + 1.0f) / 2.0f, L * (L + 3.0f)};
        default: return {0.0f, 0.0f};
    }
}

float Stat::GetItemTime(int item, int) {
    switch (item) {
        case 0:
        case 1:
        case 3: return 15.0f;
        case 2: return 20.0f;
        default: return 0.0f;
    }
}

int Stat::GetItemEtc(int item, int lv) { return item >= 0 && item <= 3 ? lv + 2 : 0; }

int Stat::GetPrice(int invenType, int item, int upgreadType, int lv) {
    const PriceRule rule = PriceRuleOf(invenType, item, upgreadType);
    // With rule 2, 2, 9 level 3 costs 8, while level 4 would cost 10 and is held at 9.
    return std::min(rule.first + rule.slope * lv, rule.cap);
}

int Stat::GetPriceTotal(int invenType, int item, int upgreadType, int lv) {
    const PriceRule rule = PriceRuleOf(invenType, item, upgreadType);
    // Clamping makes a negative level cost nothing and bounds the sums below.
    const std::int64_t steps = std::clamp(lv, 0, MaxLv);
    // The steps priced below the cap form an arithmetic series; every later one costs the cap.
    const std::int64_t belowCap =
        rule.first >= rule.cap ? 0 : std::min<std::int64_t>(steps, (std::int64_t{rule.cap} - rule.first + rule.slope - 1) / rule.slope);
    // With rule 2, 2, 9 and lv 6, the rounded-up division finds 4 steps below the cap (2, 4, 6,
    // 8), so the series is 8 + 12 = 20. The 2 remaining steps add 18, for a total of 38. Without a
    // cap no steps remain, so the huge cap value is multiplied by 0.
    const std::int64_t series = belowCap * rule.first + std::int64_t{rule.slope} * belowCap * (belowCap - 1) / 2;
    return static_cast<int>(series + (steps - belowCap) * rule.cap);
}

int Stat::GetLvExp(int invenType, int item, int lv) {
    if (invenType == 4) return Info::ItemMaxLv;
    // These two items need two points more at the same level, until the shared maximum evens them
    // out.
    const bool slow = (invenType == 2 && item == 1) || (invenType == 3 && item == 3);
    return std::min(slow ? lv + 2 : lv, Info::ItemMaxLv);
}
