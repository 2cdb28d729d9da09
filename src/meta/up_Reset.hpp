#pragma once
// The upgrade screen's star reset popup. The player ticks groups of equipment (guns, armors,
// hammers, usable items); after a rewarded video, on the video button or, with its cash price, on
// the cash button, every upgrade level of the ticked groups goes back to 0 and every star spent on
// them is free again. A countdown of the time controller separates two resets. The levels and
// the price are saved together in one step, so a reset is made whole or not at all.
#include "platform/Color.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <array>
#include <functional>
#include <vector>

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace rt

class up_Reset : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<up_Reset>& t);

    static constexpr int kGroupCount = 4;  // guns, armors, hammers, usable items
    static constexpr int kVideoButton = 0;
    static constexpr int kCashButton = 1;
    static constexpr int kMinPrice = 20;

    // The group an inventory type belongs to: both gun types are group 0.
    static int GroupOf(int type) { return type < 2 ? 0 : type - 1; }

    // ---- designer-set, one element per group
    std::vector<rt::Ref<rt::GameObject>> go_InvenList;
    std::vector<rt::Ref<rt::ui::Sprite>> img_CheckList, img_ItemBgList;
    std::vector<rt::Ref<rt::ui::Label>> Label_UseStarList;
    std::vector<rt::Ref<rt::ui::Sprite>> img_Btn_Bg;  // 0 the video button, 1 the cash button
    rt::Ref<rt::ui::Label> Label_AdTime, Label_CashCount, Label_Price;
    std::vector<rt::Ref<rt::GameObject>> go_TutoList;  // a hint per group

    // ---- state
    std::function<void()> Event_Reset;
    std::array<bool, kGroupCount> InvenBgState{};
    bool InvenBgStageAll = false;
    int AdTime = 0;
    rt::Color LockColor;
    int SelectStarCount = 0;
    std::array<int, kGroupCount> InventStarCount{};
    bool bTuto = false;
    std::array<bool, kGroupCount> TutoStateList{};
    int ShowTutoNum = 0;

    up_Reset();

    void Open(std::function<void()> event);
    void btn_Close();
    void btn_Check(rt::GameObject* go);
    void btn_Reset(rt::GameObject* go);
    void btn_ShowTuto(rt::GameObject* go);
    bool GetInvenBgState(int n) const;
    void ui_CashCount_Update();
    // Cash for the cash button: 20, or a fifth of the stars of the ticked groups when more.
    int GetPrice() const;
    // The play time still to go before the next free video, "mm : ss".
    std::string GetVideoTime() const;
    bool CountdownRunning() const;

protected:
    void Update() override;

private:
    void Toggle(int group);
    void Rows_Update();
    void Buttons_Update();
    void ShowTuto();
    void VideoWatched(bool cash);
    // Every upgrade level of the ticked groups to 0, and the price off the cash, in one save.
    void ResetStars(int price);
    int Cash() const;

    bool videoShowing_ = false;
};
