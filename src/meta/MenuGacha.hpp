#pragma once
// The map's gacha box: a pull sold for money, the free pull offered for a video after five paid
// pulls, the hints when money runs short, and the alarm while a pull can be paid. The map's
// menu hands it its mode switch; without one (a scene of its own) it opens and closes the
// popups itself.
#include "core/EnumList.hpp"
#include "core/ObjectShake.hpp"
#include "meta/StoredCounter.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <functional>
#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class ProgressBar;
}
}  // namespace rt

class gacha_Menu;

class MenuGacha : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<MenuGacha>& t);

    static constexpr int kGachaBoxStage = 2;  // the box shows once stage 3 is reached

    rt::Ref<rt::GameObject> go_GetItemBox;
    rt::Ref<rt::GameObject> go_FreeGetItemAskBox;
    rt::Ref<rt::GameObject> go_alram_Gacha;
    rt::Ref<rt::GameObject> go_alram_GachaMoneyLack;
    rt::Ref<rt::GameObject> go_Tuto_GetItemBox;  // the map's hint pointing at the box
    rt::Ref<rt::Transform> tm_MoneyCounter;      // shaken when a pull cannot be paid
    rt::Ref<gacha_Menu> sc_gacha_Menu;
    std::vector<rt::Ref<rt::ui::ProgressBar>> gacha_free_progress;
    StoredCounter gacha_open_num{"gacha_open_num"};
    ObjectShake sc_ObjectShake;

    // Set by the map's menu: its mode switch, and what it refreshes when money or cash changed
    // (the counters, the upgrade alarm) and when its tutorial hints go.
    std::function<void(EnumList::MENU)> modeChange;
    std::function<void()> countersChanged;
    std::function<void()> tutoHide;

    void btn_GetItemBox();
    void btn_TutoGetItemBox();
    void btn_FreeVideoBox();
    void btn_FreeAskCostBtn();
    void GetGachaReward();
    void btn_GachaClose();
    void ShowGetItemBox();
    void SetAlramActive_Gacha(bool state);
    void SetAlarmActive_GachaMoneyLack(bool state);
    void Tuto_Gache_Check();
    // The gacha's part of a mode of the map: the popup in Gacha, the offer in FreeAsk, the box
    // (its alarm re-read) on the map itself.
    void ModeParts(EnumList::MENU mode);

protected:
    void Start() override;
    void Update() override;

private:
    void RequestMode(EnumList::MENU mode);
    void Progress_Update(int opened);
    void PayPull();
};
