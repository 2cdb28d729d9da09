#pragma once
// One upgrade bar of the upgrade screen: a stat of the chosen item at its current and its next
// upgrade level, and the star price of the step. Raising spends that price, lowering refunds the
// price the last step cost; either is one record saved at once, and the bars are drawn anew from
// the reloaded progress.
#include "core/InGameInfo.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <string>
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

class up_Manager;

class up_UpgreadBar : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<up_UpgreadBar>& t);

    // ---- designer-set
    rt::Ref<up_Manager> sc_up_Manager;
    int UpgreadTypeNum = 0;  // 0 = stat 0, 1 = stat 1
    rt::Ref<rt::ui::Label> Label_CurrentLv, Label_CurrentValue, Label_NextLv, Label_NextValue, Label_Price,
        Label_UpgreadName;
    rt::Ref<rt::ui::Sprite> img_UpgreadIcon;
    rt::Ref<rt::GameObject> go_Fx;                   // restarted on an upgrade
    std::vector<rt::Ref<rt::GameObject>> go_btn_Upgread;  // 0 upgrade mark, 1 refund mark

    // ---- state
    int ChrNum = 0;
    int InvenType = 0;
    int ItemNum = 0;
    int ItemLv = 0;
    int Price = 0;
    InGameInfo::InventoryRecord ItemData{};

    void Init(int chr, int type, int item, int itemLv, int upgreadNum);
    // The stat as the bars and the equipped slots show it, at stat level statUpLv; empty for
    // what has no such stat.
    static std::string GetStatText(int type, int upgreadType, int item, int itemLv, int statUpLv);
    void btn_Up();
    void btn_Down();
    void Tuto_btn_Up(rt::GameObject* go);
    void ReUpdate();
    void UpgreadBtnHide();

private:
    int& UpgradeLevel() { return ItemData[static_cast<std::size_t>(UpgreadTypeNum) + 2]; }
    void SaveRecord() const;
    glm::vec3 PricePos() const;
};
