/*
 * Turns an item's type, number and level into a tier bonus and paints the tiers on the level
 * panel. The level picks a column through GetCurrentLvStat, type and item pick a row through
 * TiersOf, and GetItemLvStat joins the two. Both the statistics and the panel's texts start from
 * that one number, so a changed table entry reaches both. How the number is applied and how it is
 * written are decided separately, so a new item needs a branch in each.
 */
#include "core/up_ItemLvInfo.hpp"

#include "core/InGameInfo.hpp"
#include "core/Manager.hpp"
#include "core/Stat.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"

#include <fmt/format.h>

#include <algorithm>

#include <string_view>

namespace {

using Tiers = std::array<int, 4>;

// Bonus per tier of guns (types 0 and 1), armor and hammers, by item number.
constexpr std::array<Tiers, 7> kGunTiers{{
    {15, 30, 50, 80}, {1, 2, 3, 4}, {20, 40, 60, 100}, {10, 20, 30, 50},
    {10, 20, 30, 40}, {2, 4, 7, 10}, {10, 20, 30, 50},
}};
// Row 4 holds percentages: its first entry is shown as "14%" and added to the statistic as 0.14.
constexpr std::array<Tiers, 5> kArmorTiers{{
    {10, 25, 45, 70}, {2, 4, 6, 8}, {10, 20, 30, 40}, {20, 40, 75, 100}, {14, 17, 20, 25},
}};
constexpr std::array<Tiers, 5> kHammerTiers{{
    {15, 30, 50, 80}, {5, 15, 30, 50}, {3, 6, 10, 20}, {1, 2, 3, 4}, {14, 18, 23, 28},
}};

// Null for an item number outside the table, so callers must test the result before they read a
// tier from it.
template <std::size_t N>
const Tiers* RowOf(const std::array<Tiers, N>& table, int item) {
    return item >= 0 && item < static_cast<int>(N) ? &table[item] : nullptr;
}

// Both gun types share one table. Type 4 and unknown types have no row, which gives them a bonus
// of 0.
const Tiers* TiersOf(int type, int item) {
    switch (type) {
        case 0:
        case 1: return RowOf(kGunTiers, item);
        case 2: return RowOf(kArmorTiers, item);
        case 3: return RowOf(kHammerTiers, item);
        default: return nullptr;
    }
}

bool IsGun(int type) { return type == 0 || type == 1; }
// Guns whose bonus shortens the shot interval instead of adding power.
bool IsIntervalGun(int type, int item) { return IsGun(type) && (item == 1 || item == 5); }

}  // namespace

// LvList must stay in ascending order, because the last threshold passed decides the tier. Level 4
// passes 1 and 3 but not 5, so i stops counting at 1 and the result is tier 1; level 0 passes none
// and gives -1.
int up_ItemLvInfo::GetCurrentLvStat(int lv) {
    int tier = -1;
    for (int i = 0; i < static_cast<int>(LvList.size()); ++i)
        if (lv >= LvList[i]) tier = i;
    return tier;
}

// Example: type 0, item 0 at level 3 is tier 1 of {15, 30, 50, 80}, so the bonus is 30. The test
// for a negative tier must come before the row is indexed.
int up_ItemLvInfo::GetItemLvStat(int type, int item, int lv) {
    const int tier = GetCurrentLvStat(lv);
    const Tiers* tiers = TiersOf(type, item);
    return tier < 0 || !tiers ? 0 : (*tiers)[tier];
}

// Changes `data` in place and adds on each call, so it must run once on fresh base statistics; a
// second call would count the bonus twice. Items without a row fall through the branches and leave
// `data` as it was.
up_ItemLvInfo::StatArray& up_ItemLvInfo::GetBaseStatToItemLvStat(int type, int item, int lv, StatArray& data) {
    if (GetCurrentLvStat(lv) < 0) return data;
    const float b = static_cast<float>(GetItemLvStat(type, item, lv));
    const auto addPower = [&] {
        data[0] += b;
        data[1] += b;
    };
    if (IsGun(type)) {
        // The interval rows are in tenths: item 1 at tier 3 has 4, so the shot interval drops by
        // 0.4.
        if (IsIntervalGun(type, item)) data[2] += b * -0.1f;
        else if (item == 0 || item == 2 || item == 3 || item == 4 || item == 6) addPower();
    } else if (type == 2) {
        if (item == 0) data[0] += b;
        else if (item == 1) data[2] += b;
        else if (item == 2 || item == 3) data[1] += b;
        else if (item == 4) data[2] += b * 0.01f;
    } else if (type == 3) {
        if (item >= 0 && item <= 2) addPower();
        else if (item == 3 || item == 4) data[2] += b;
    }
    return data;
}

// The cases are tested from special to general, and "+" is what remains. The interval guns are
// divided by 10 to match GetBaseStatToItemLvStat: a bonus of 4 reads "-0.4".
std::string up_ItemLvInfo::GetItemLvStatInfoText(int type, int item, int lv) {
    const int b = GetItemLvStat(type, item, lv);
    if (IsIntervalGun(type, item)) return fmt::format("-{}", static_cast<float>(b) / 10.0f);
    if ((type == 2 || type == 3) && item == 4) return fmt::format("{}%", b);
    if (type == 2 && item == 1) return fmt::format("{}", b);
    return fmt::format("+{}", b);
}

std::string up_ItemLvInfo::GetImg(int type, int item) {
    if (IsGun(type)) {
        if (IsIntervalGun(type, item)) return "img_up_stun";
        return item >= 0 && item <= 6 ? "img_up_attack0" : "";
    }
    static constexpr std::array<std::string_view, 5> kArmor{"img_up_hp", "79", "img_up_def", "img_up_hp", "img_up_bullet"};
    static constexpr std::array<std::string_view, 5> kHammer{"img_up_attack1", "img_up_attack1", "img_up_attack1", "79", "img_up_bullet"};
    // Tested before the arrays are indexed, since both hold exactly five entries.
    const bool known = item >= 0 && item < 5;
    if (type == 2 && known) return std::string(kArmor[item]);
    if (type == 3 && known) return std::string(kHammer[item]);
    return {};
}

void up_ItemLvInfo::Describe(rt::TypeDescription<up_ItemLvInfo>& t) {
    t.Field("Label_Lv", &up_ItemLvInfo::Label_Lv)
        .Field("img_Exp", &up_ItemLvInfo::img_Exp)
        .Field("Label_LvList", &up_ItemLvInfo::Label_LvList)
        .Field("img_IconList", &up_ItemLvInfo::img_IconList)
        .Field("Label_ValueList", &up_ItemLvInfo::Label_ValueList)
        .Field("img_cm_LvLine", &up_ItemLvInfo::img_cm_LvLine)
        .Field("img_LineList", &up_ItemLvInfo::img_LineList)
        .Field("color_CurrentLv", &up_ItemLvInfo::color_CurrentLv)
        .Field("color_NoneLv", &up_ItemLvInfo::color_NoneLv);
}

void up_ItemLvInfo::Hide() { gameObject()->SetActive(false); }

// The level and experience bar are refreshed before the type is tested, so they are updated for
// type 4 as well, although the panel then stays hidden. For other types the object is switched off
// and on again, which restarts a panel that was already open.
void up_ItemLvInfo::InfoOpen(int type, int item, int lv) {
    LvExpInfo_Update(type, item, lv);
    Hide();
    if (type == 4) return;
    gameObject()->SetActive(true);
    // Is -1 below the first tier; no index equals that, so each tier gets color_NoneLv.
    const int current = GetCurrentLvStat(lv);
    for (std::size_t i = 0; i < LvList.size(); ++i) {
        if (rt::ui::Label* label = rt::At(Label_LvList, static_cast<int>(i))) label->text = std::to_string(LvList[i] + 1);
        if (rt::ui::Sprite* icon = rt::At(img_IconList, static_cast<int>(i))) icon->spriteName = GetImg(type, item);
        // Passing the tier's own first level, not the item's level, makes each column show its own
        // bonus: LvList[2] is 5, which selects tier 2.
        if (rt::ui::Label* value = rt::At(Label_ValueList, static_cast<int>(i)))
            value->text = GetItemLvStatInfoText(type, item, LvList[i]);
        PaintTier(i, static_cast<int>(i) == current ? color_CurrentLv : color_NoneLv);
    }
}

// Colours whichever widgets the tier has; a null entry is skipped, so the designer's lists need
// not be complete.
void up_ItemLvInfo::PaintTier(std::size_t tier, const rt::Color& color) {
    const int i = static_cast<int>(tier);
    for (rt::ui::Widget* w : std::initializer_list<rt::ui::Widget*>{rt::At(Label_LvList, i), rt::At(img_IconList, i),
                                                                   rt::At(Label_ValueList, i), rt::At(img_cm_LvLine, i),
                                                                   rt::At(img_LineList, i)})
        if (w) w->color = color;
}

// A negative level is shown as level 0, that is as "1". Without an experience sprite it returns
// before it asks the manager for anything.
void up_ItemLvInfo::LvExpInfo_Update(int type, int item, int lv) {
    const int shown = std::max(lv, 0);
    if (Label_Lv) Label_Lv->text = std::to_string(shown + 1);
    if (!img_Exp) return;
    const int exp = Manager::Instance()->GetInventory(Manager::Instance()->GetPlayerNum(), type, item)[1];
    // The + 1 keeps the divisor above zero when the needed experience is 0. With 50 gained and 99
    // needed the fill is 50 / 100 = 0.5; the clamp holds it at 1 when more has been gained.
    img_Exp->fillAmount = std::clamp(static_cast<float>(exp) / static_cast<float>(Stat::GetLvExp(type, item, shown) + 1), 0.0f, 1.0f);
}
