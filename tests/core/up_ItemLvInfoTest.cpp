/*
 * Checks how an item's level becomes a bonus, how that bonus lands in a stat array, and which text
 * and icon stand for it. The level first selects a tier, from -1 for none up to 3, and the
 * expected values in the other tests change at the same levels. The calls are static and need no
 * fixture; the only state is the array a caller passes in, which is changed in place.
 */
#include "core/up_ItemLvInfo.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StatArray = up_ItemLvInfo::StatArray;

TEST(up_ItemLvInfo, TiersOpenAtItemLevelsOneThreeFiveAndSeven) {
    // The index is the item level. Levels 8 and 9 stay in tier 3, as does 100 below, so the tier
    // is capped, not computed without end.
    const std::vector<int> tierOfLevel{-1, 0, 0, 1, 1, 2, 2, 3, 3, 3};
    for (int lv = 0; lv < static_cast<int>(tierOfLevel.size()); ++lv)
        EXPECT_EQ(up_ItemLvInfo::GetCurrentLvStat(lv), tierOfLevel[lv]) << lv;
    EXPECT_EQ(up_ItemLvInfo::GetCurrentLvStat(-1), -1) << "an item not owned";
    EXPECT_EQ(up_ItemLvInfo::GetCurrentLvStat(100), 3);
}

TEST(up_ItemLvInfo, BonusOfEachTier) {
    struct Case {
        int type, item;
        std::vector<int> atLevels0to7;
    };
    // Levels 1 and 2 share a value, as do 3 and 4, and 5 and 6. The last four rows, with all
    // zeros, are items that get no bonus at any level.
    const std::vector<Case> cases = {
        {0, 0, {0, 15, 15, 30, 30, 50, 50, 80}},   {1, 2, {0, 20, 20, 40, 40, 60, 60, 100}},
        {0, 5, {0, 2, 2, 4, 4, 7, 7, 10}},         {1, 6, {0, 10, 10, 20, 20, 30, 30, 50}},
        {2, 3, {0, 20, 20, 40, 40, 75, 75, 100}},  {2, 4, {0, 14, 14, 17, 17, 20, 20, 25}},
        {3, 1, {0, 5, 5, 15, 15, 30, 30, 50}},     {3, 4, {0, 14, 14, 18, 18, 23, 23, 28}},
        {4, 0, {0, 0, 0, 0, 0, 0, 0, 0}},          {0, 7, {0, 0, 0, 0, 0, 0, 0, 0}},
        {2, 5, {0, 0, 0, 0, 0, 0, 0, 0}},          {5, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        for (int lv = 0; lv <= 7; ++lv)
            EXPECT_EQ(up_ItemLvInfo::GetItemLvStat(c.type, c.item, lv), c.atLevels0to7[lv])
                << "type " << c.type << " item " << c.item << " level " << lv;
}

TEST(up_ItemLvInfo, BonusGoesToTheStatItRaises) {
    struct Case {
        int type, item, lv;
        StatArray expected;  // starting from zeros
    };
    // The scale depends on the item. Type 0 item 5 at level 7 has bonus 10 in the test above and
    // -1.0 here, type 2 item 4 at level 5 has 20 and 0.2, while type 3 item 4 at level 7 is 28 in
    // both.
    const std::vector<Case> cases = {
        {0, 0, 1, {15, 15, 0, 0, 0}},    {1, 3, 7, {50, 50, 0, 0, 0}},    {0, 1, 3, {0, 0, -0.2f, 0, 0}},
        {0, 5, 7, {0, 0, -1.0f, 0, 0}},  {2, 0, 1, {10, 0, 0, 0, 0}},     {2, 1, 7, {0, 0, 8, 0, 0}},
        {2, 2, 5, {0, 30, 0, 0, 0}},     {2, 3, 3, {0, 40, 0, 0, 0}},     {2, 4, 5, {0, 0, 0.2f, 0, 0}},
        {3, 2, 7, {20, 20, 0, 0, 0}},    {3, 3, 1, {0, 0, 1, 0, 0}},      {3, 4, 7, {0, 0, 28, 0, 0}},
        {4, 0, 7, {0, 0, 0, 0, 0}},      {0, 0, 0, {0, 0, 0, 0, 0}},      {0, 9, 7, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        StatArray data{};
        StatArray& out = up_ItemLvInfo::GetBaseStatToItemLvStat(c.type, c.item, c.lv, data);
        // The result must be the caller's own array, not a copy.
        EXPECT_EQ(&out, &data);
        for (std::size_t i = 0; i < data.size(); ++i)
            EXPECT_NEAR(data[i], c.expected[i], 1e-6f) << "type " << c.type << " item " << c.item << " lv " << c.lv << " [" << i << "]";
    }
}

TEST(up_ItemLvInfo, BonusAddsToTheStatsAlreadyThere) {
    // Level 3 is tier 1, worth 40 here: 3 + 40 = 43 and 6 + 40 = 46, with the other three slots
    // untouched.
    StatArray gun{3, 6, 0.4f, 25, 0.3f};
    up_ItemLvInfo::GetBaseStatToItemLvStat(0, 2, 3, gun);
    EXPECT_EQ(gun, (StatArray{43, 46, 0.4f, 25, 0.3f}));
    StatArray launcher{34, 40, 2.0f, 5, 0.3f};
    up_ItemLvInfo::GetBaseStatToItemLvStat(1, 5, 9, launcher);
    EXPECT_NEAR(launcher[2], 1.0f, 1e-6f) << "tier 3 shortens the interval by 1.0";
}

TEST(up_ItemLvInfo, PanelTextsAndIcons) {
    struct Case {
        int type, item, lv;
        std::string text, icon;
    };
    // The sign and unit belong to the item, not to the number: "4" and "+4" share an icon. The
    // icon does not depend on the level, so level 0 shows "+0" beside a real icon, while items
    // without a bonus have an empty icon name.
    const std::vector<Case> cases = {
        {0, 0, 3, "+30", "img_up_attack0"},  {0, 0, 0, "+0", "img_up_attack0"},  {0, 1, 1, "-0.1", "img_up_stun"},
        {1, 5, 5, "-0.7", "img_up_stun"},    {0, 5, 7, "-1", "img_up_stun"},     {1, 6, 7, "+50", "img_up_attack0"},
        {2, 0, 7, "+70", "img_up_hp"},       {2, 1, 3, "4", "79"},               {2, 2, 1, "+10", "img_up_def"},
        {2, 3, 5, "+75", "img_up_hp"},       {2, 4, 1, "14%", "img_up_bullet"}, {3, 0, 1, "+15", "img_up_attack1"},
        {3, 2, 5, "+10", "img_up_attack1"},  {3, 3, 7, "+4", "79"},              {3, 4, 7, "28%", "img_up_bullet"},
        {4, 1, 7, "+0", ""},                 {0, 7, 1, "+0", ""},                {2, 5, 1, "+0", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(up_ItemLvInfo::GetItemLvStatInfoText(c.type, c.item, c.lv), c.text)
            << "type " << c.type << " item " << c.item << " lv " << c.lv;
        EXPECT_EQ(up_ItemLvInfo::GetImg(c.type, c.item), c.icon) << "type " << c.type << " item " << c.item;
    }
}

}  // namespace
