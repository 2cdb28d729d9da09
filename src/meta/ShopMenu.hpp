#pragma once
// The map's shop: three free rewards, each paid after a rewarded video watched to the end —
// money and cash with a daily number of videos and a cool-down between them, extra stars with a
// daily number only. Each shows whether it can be taken, is cooling down or is used up for the
// day (the allowances live in the time controller, so they outlast the map), and flies icons
// into the shop's own counters when it pays. A reward pressed while its video plays, or before
// its cool-down has started, is not taken again.
#include "core/TimeCtrlKey.hpp"
#include "meta/FreeVideoItem.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace rt {
class Prefab;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Label;
}
}  // namespace rt
class TimeController;

class ShopMenu : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ShopMenu>& t);
    static constexpr int kMoneyIcons = 3;
    static constexpr int kCashIcons = 2;
    static constexpr int kStarIcons = 3;
    // The text rows of the state: "{0}/{1}", used up, and the wait until tomorrow.
    static constexpr int kTextCount = 44;
    static constexpr int kTextUsedUp = 45;
    static constexpr int kTextTomorrow = 46;

    rt::Ref<rt::ui::Label> moneyLabel, cashLabel, starLabel;
    FreeVideoItem money_item, cash_item, star_item;

    void Show();
    void Hide();
    // The popup's close button: what its owner (the map) set, else the popup just hides.
    void btn_Close();
    std::function<void()> onClose;
    void OnFreeMoneyClick();
    void OnFreeCashClick();
    void OnFreeStarClick();
    void UpdateBaseInfo();
    // `count` copies of the icon template fly from `parent` into `target` (one when below 2).
    void ExecutePickupTween(rt::Transform* target, const rt::Prefab& icon, rt::Transform* parent, int count);

    // The state text of the star reward once today's videos are spent.
    static std::string TimeToMidnightText();

protected:
    void Start() override;
    void Update() override;

private:
    // One reward: its layout, its allowance, its cool-down (none for stars) and what it pays.
    struct Reward {
        FreeVideoItem ShopMenu::*item;
        TimeCtrlKey count;
        std::optional<TimeCtrlKey> coolDown;
        bool watching = false;  // its video plays: no second press
        bool starting = false;  // its cool-down is asked for and not yet running
    };

    void Take(Reward& reward, std::function<void(ShopMenu&)> pay);
    void Refresh();
    void RefreshItem(Reward& reward);
    bool Available(const Reward& reward) const;
    std::string StateText(const Reward& reward, int left, int allowance, int coolDown) const;
    void PayMoney();
    void PayCash();
    void PayStars();
    void Fly(const FreeVideoItem& item, const rt::Ref<rt::ui::Label>& counter, int count);
    void PickupFlight(rt::Transform* target, const rt::Prefab& icon, rt::Transform* parent);

    std::array<Reward, 3> rewards_{Reward{&ShopMenu::money_item, TimeCtrlKey::VideoMoneyCount, TimeCtrlKey::VideoMoneySeconds},
                                   Reward{&ShopMenu::cash_item, TimeCtrlKey::VideoCashCount, TimeCtrlKey::VideoCashSeconds},
                                   Reward{&ShopMenu::star_item, TimeCtrlKey::VideoStarCount, std::nullopt}};
    bool refreshed_ = false;  // since the time controller was last ready
    float sinceRefresh_ = 0.0f;
};
