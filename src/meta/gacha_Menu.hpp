#pragma once
// The prize popup over the map: the closed box, then after a second of real time the reveal
// with its sound, effect and shake, and the prize bar. The first pulls of a new player give the
// second gun and then the first usable item, equipped at once. The buttons for another pull and
// for leaving appear when the bar has finished.
#include "core/InGameInfo.hpp"
#include "core/ObjectShake.hpp"
#include "meta/gacha_ShowItemBar.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
namespace ui {
class Label;
}
}  // namespace rt


class gacha_Menu : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<gacha_Menu>& t);

    static constexpr float kRevealDelay = 1.0f;
    static constexpr int kLastPrize = 99;

    rt::Ref<gacha_ShowItemBar> sc_gacha_ShowItemBar;
    rt::Ref<rt::GameObject> go_btn_Exit;
    rt::Ref<rt::GameObject> go_fx_Show;
    rt::Ref<rt::GameObject> go_NewItem;
    rt::Ref<rt::GameObject> go_img_ScreenBox;
    rt::Ref<rt::GameObject> go_GachaBox;  // another pull
    rt::Ref<rt::GameObject> go_UpgreadBar2;
    rt::Ref<rt::GameObject> go_Alram_CubeLack;
    rt::Ref<rt::ui::Label> Label_MoneyCount;
    ObjectShake sc_ObjectShake;

    // Opens on the next prize of the stored sequence.
    void Show();
    void btn_Close();
    void GachaBoxBtn_Show();
    void GachaBoxBtn_Hide();
    void CameraShake_Lv();
    void NewItemActive(bool state);

protected:
    void Update() override;

private:
    rt::Co IE_LvUp_ShowStat(float delay, int chr, int type, int item, InGameInfo::InventoryRecord before);
    // The prize of the first pulls when the second gun or the first usable item is not owned yet,
    // worn at once (its equipment record joins the pull's saved change); false when the stored
    // prize stands.
    bool FirstPrize(int chr, int& type, int& item, gacha_ShowItemBar::Records& records);
    static void Equip(int chr, int slot, int item, gacha_ShowItemBar::Records& records);
};
