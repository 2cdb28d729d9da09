#pragma once
// The prize of a pull: the item with its colour, type, item level and two stats, and its
// experience bar, which fills by the point just gained. A new item is owned at item level 0 and
// shows no filling; an owned one gains a point, and the point that fills the bar raises its item
// level. While the prize is on show, the next point can be bought (gacha_CashExp).
#include "core/InGameInfo.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace rt

class gacha_CashExp;

class gacha_ShowItemBar : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<gacha_ShowItemBar>& t);

    static constexpr int kLevelCaption = 28;
    static constexpr float kFillSpeed = 0.8f;
    static constexpr float kFillWait = -0.5f;

    rt::Ref<rt::ui::Label> Lable_ItemLv;
    std::array<rt::Ref<rt::ui::Sprite>, 2> img_UpgreadType;
    std::array<rt::Ref<rt::ui::Label>, 2> Label_Stat;
    std::array<rt::Ref<rt::ui::Label>, 2> Label_StatLv;
    rt::Ref<rt::ui::Sprite> img_ItemType;
    rt::Ref<rt::ui::Sprite> img_Item;
    rt::Ref<rt::ui::Sprite> img_Exp;  // the fill
    rt::Ref<rt::ui::Sprite> img_ItemColor;
    rt::Ref<rt::Transform> tm_fx_ExpPos;  // the bar's right end
    rt::Ref<rt::GameObject> go_fx_Exp;    // rides the fill's edge
    rt::Ref<rt::ui::Label> Label_CashCount;
    rt::Ref<gacha_CashExp> sc_gacha_CashExp;
    std::function<void()> Event_Lv;
    std::function<void()> Event_ShowBtn;
    std::function<void()> Event_HideBtn;

    int ChrNum = 0;
    int InvenType = 0;  // the inventory the prize is kept in (guns in 0)
    int ItemNum = 0;
    int Lv = 0;
    bool bExp = false;
    bool bLvUp = false;
    float ExpTime = 0.0f;
    std::array<float, 2> Exp{};  // the fill before and after the gain
    int ExpValue = 0;            // points before the latest gain
    std::array<int, 2> UpgreadTypeLv{};

    using Record = InGameInfo::InventoryRecord;
    using Records = std::vector<std::pair<std::string, std::string>>;

    // The item's record after one more point: a new item owned at item level 0, the point that
    // fills the bar an item level up with the bar emptied. Upgrade levels never change.
    static Record Gain(const Record& before, int invenType, int item);
    // Stores a gained record with the base information (the payment) and any other records of
    // the same change as one step, so a run killed in between keeps both or neither.
    static void StoreGain(int chr, int invenType, int item, const Record& before, Records more = {});

    // type is the prize type (1 a gun); before is the item's record before the pull's point.
    void Init(int chr, int type, int item, const Record& before);
    void Hide();
    // Shows the gain of one point on top of exp (stored already by whoever paid for it).
    void SetExp(bool isNew, int type, int item, int itemLv, int exp);
    void InfoUpdate(int chr, int type, int item, int itemLv, int upgreadNum, int upgreadLv);
    void OnCashExp();
    void LvUp();
    void ui_CashCount_Update();

protected:
    void Update() override;

private:
    rt::Co IE_LvUp_ShowStat(rt::Ref<rt::GameObject> label, float delay, int upgreadNum);
    void ShowLevel(int shownLv);
    void FillTo(float fill);
    glm::vec3 BarStart() const;
    glm::vec3 BarEnd() const;
};
