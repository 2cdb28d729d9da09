#pragma once
// The item-level bonus: item levels 1, 3, 5 and 7 (0-based; shown as 2, 4, 6 and 8) open bonus
// tiers 0 to 3 that add to an item's statistics. The upgrade screen's level panel shows them
// (this behaviour: the item level, its experience bar and the four tiers, the reached one lit);
// the progress store adds them to every equipped item.
#include "platform/Color.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <array>
#include <string>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui
}  // namespace rt

class up_ItemLvInfo : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<up_ItemLvInfo>& t);

    // The five statistics the progress store keeps per equipped item: guns (min power, max
    // power, shot interval, bullets, stun), hammers (min power, max power, extra power, stun,
    // door power), armor (health, defence, extra power), usable items (power x, power y, time,
    // extra).
    using StatArray = std::array<float, 5>;

    // First item level of each tier.
    static constexpr std::array<int, 4> LvList{1, 3, 5, 7};

    // The tier item level lv has reached, -1 below the first.
    static int GetCurrentLvStat(int lv);
    // The bonus of an item at item level lv; 0 below the first tier and for items without one.
    static int GetItemLvStat(int type, int item, int lv);
    // Adds the bonus to the statistic it raises and returns `data`.
    static StatArray& GetBaseStatToItemLvStat(int type, int item, int lv, StatArray& data);
    // The bonus as the level panel shows it: "+15", "-0.4", "14%", "2".
    static std::string GetItemLvStatInfoText(int type, int item, int lv);
    // Sprite of the statistic the bonus raises; empty for items without one.
    static std::string GetImg(int type, int item);

    // ---- the level panel (designer-set; one element per tier)
    rt::Ref<rt::ui::Label> Label_Lv;
    rt::Ref<rt::ui::Sprite> img_Exp;  // its fill is the experience towards the next level
    std::vector<rt::Ref<rt::ui::Label>> Label_LvList, Label_ValueList, img_cm_LvLine;
    std::vector<rt::Ref<rt::ui::Sprite>> img_IconList, img_LineList;
    rt::Color color_CurrentLv{253.0f / 255.0f, 1.0f, 98.0f / 255.0f, 1.0f};
    rt::Color color_NoneLv{1.0f, 1.0f, 1.0f, 1.0f};

    void Hide();
    // Shows the panel of an item at item level lv; usable items have no tiers and no panel.
    void InfoOpen(int type, int item, int lv);
    void LvExpInfo_Update(int type, int item, int lv);

private:
    void PaintTier(std::size_t tier, const rt::Color& color);
};
