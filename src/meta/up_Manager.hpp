#pragma once
// The upgrade screen "2_Upgread": the hero's five equipment slots, the items owned of the chosen
// type, the chosen item's upgrade bars and level panel, the star counter, the star reset popup,
// the first visit's hints and the way back to the map. Equipping writes the live equipment and
// saves it at once; every upgrade step is saved at once and the progress reloaded after it.
//
// For the equipment preview beside the bars (the object "Preview"): the chosen item
// (SelectType, SelectItem, SelectRecord) and AddSelectListener, called with the type and item
// each time the chosen item or its levels change.
#include "core/EnumList.hpp"
#include "core/InGameInfo.hpp"
#include "core/ObjectShake.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <functional>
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

class MoveStar;
class up_Inventory;
class up_Reset;
class up_UpgreadBar;

class up_Manager : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<up_Manager>& t);
    using SelectListener = std::function<void(int type, int item)>;
    using Bars = std::vector<rt::Ref<up_UpgreadBar>>;

    // ---- designer-set
    std::vector<rt::Ref<rt::Transform>> tm_UpgreadTypeBtnList;  // child 0 of each is its button
    rt::Ref<up_Inventory> sc_up_Inventroy;
    std::vector<rt::Ref<rt::GameObject>> go_UpgreadBarList;  // per type; guns use 0
    Bars sc_UpgreadBar_Armor, sc_UpgreadBar_Gun, sc_UpgreadBar_Hammer, sc_UpgreadBar_Item;
    std::vector<rt::Ref<rt::ui::Sprite>> img_ItemColor;
    rt::Ref<rt::Transform> tm_Star;
    rt::Ref<rt::ui::Label> Label_StarCount;
    std::vector<rt::Ref<rt::Transform>> tm_ChrPosList;
    std::vector<rt::Ref<MoveStar>> sc_MoveStar;
    rt::Ref<rt::GameObject> go_ScreenHide;
    std::vector<rt::Ref<rt::ui::Label>> Label_EquipItemStat0_List, Label_EquipItemStat1_List;
    rt::Ref<up_Reset> sc_up_Reset;
    std::vector<rt::Ref<rt::GameObject>> Tuto_Upgread;

    // ---- state
    InGameInfo::EquipArray* EquipNum = nullptr;  // the progress store's live equipment
    int SelectChr = 0;
    int TotalStar = 0;
    int UseStar = 0;
    int MoveStarNum = 0;
    ObjectShake sc_ObjectShake;

    // ---- equipment types and items
    void SetUpgreadType(int n);
    void btn_UpgreadType(rt::GameObject* go);
    void btn_UpgreadType_Gun0(rt::GameObject* go) { btn_UpgreadType(go); }
    void btn_UpgreadType_Gun1(rt::GameObject* go) { btn_UpgreadType(go); }
    void ShowItmeUpgreadBar(int type, int item);
    void ShowInventory(int chr, int type);
    void HideInventory();
    void HideUpgreadBarList();
    // The item in a slot; -1 for an empty slot or one outside the five.
    int GetEquipItem(int type) const;
    void SetEquipItem(int type, int item);
    void EquipInit();
    void EquipItemNull_Check();
    void InvenTypeBtnActive_Update();
    void InvenTypeBtnSelectColor(int n);
    void ItemColor_Update();
    void ui_EquipItemStat_Update();
    void SetItemUseStar(int chr, int type, int item);

    // ---- stars
    void Star_Update();
    int GetAvailableStar() const { return TotalStar - UseStar; }
    void Shake_Star(EnumList::CAMERASHAKE power);
    void Shake_ItemTypeBtn(EnumList::CAMERASHAKE power, int type);
    void ShowMoveStar(bool bIn, const glm::vec3& pos);
    void HideMoveStar();

    // ---- the preview
    void btn_SelectItemEvent(int type, int item);
    void AddSelectListener(SelectListener listener) { selectListeners_.push_back(std::move(listener)); }
    int SelectType() const { return selectType_; }  // -1 until a type is opened
    int SelectItem() const { return selectItem_; }
    InGameInfo::InventoryRecord SelectRecord() const;

    // ---- star reset, leaving, hints
    void btn_StarReset();
    void OnStarReset();
    void btn_GoMenu();
    void Tuto_Upgread_Check();
    void Tuto_Show(int n);
    void Tuto_Upgread_btn0();
    void Tuto_Upgread_GoMap();

protected:
    void Start() override;
    void Update() override;

private:
    Bars* BarsOf(int type);
    void OnChrPosReset();
    rt::GameObject* TypeButton(int type) const;
    glm::vec3 StarPos() const;

    int selectType_ = -1;
    int selectItem_ = -1;
    std::vector<SelectListener> selectListeners_;
};
