#pragma once
// The in-stage HUD: the hero's health, both gun slots' ammunition with the bar-tip sparkle, the
// magazine row, stage number, difficulty and stars, money and cash, the hammer and item
// cool-downs, the damage flash, the stage-start banner, the second NPC's portrait, the widget
// shakes and the state of the on-screen buttons. The manager holds it as sc_Ui_InGameInfo; the
// widgets are the designer's, this only writes into them.
#include "core/ObjectShake.hpp"
#include "core/StageHud.hpp"
#include "platform/Color.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"

#include <array>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace rt

class ui_InGameInfo : public StageHud {
public:
    static void Describe(rt::TypeDescription<ui_InGameInfo>& t);

    // ---- designer-set
    rt::Ref<rt::ui::Sprite> img_Hp;
    rt::Ref<rt::ui::Label> Label_HpAmount;
    std::vector<rt::Ref<rt::ui::Sprite>> img_BulletEnergy;  // per gun slot
    std::vector<rt::Ref<rt::ui::Label>> Label_BulletAmount;  // per gun slot
    std::vector<rt::Ref<rt::ui::Sprite>> img_MagazineList;   // one pip per magazine
    std::vector<rt::Ref<rt::GameObject>> go_img_StarList;    // the three stage stars
    rt::Ref<rt::ui::Label> Label_StageNum;
    rt::Ref<rt::ui::Label> Label_StageLevel;
    rt::Ref<rt::GameObject> go_img_DamageBg;  // hides itself
    rt::Ref<rt::Transform> tm_img_Gun;
    rt::Ref<rt::Transform> tm_img_Hp;
    std::vector<rt::Ref<rt::Transform>> tm_BulletFxPos;    // [2*slot] empty end, [2*slot+1] full end
    std::vector<rt::Ref<rt::Transform>> tm_fx_BulletList;  // ring of bar-tip sparkles
    rt::Ref<rt::GameObject> sc_ft_FadeOut;                  // the stage-start banner
    std::vector<rt::Ref<rt::ui::Label>> Label_FadeOut_Lv;     // element 0 fades
    std::vector<rt::Ref<rt::ui::Label>> Label_FadeOut_Stage;  // element 0 fades
    std::vector<rt::Ref<rt::ui::Sprite>> img_Btn_Ctl;     // 0 = the attack button
    std::vector<rt::Ref<rt::ui::Sprite>> img_Btn_GunImg;  // per equipment slot; empty where none shows
    std::vector<rt::Ref<rt::ui::Sprite>> img_Btn_Color;   // per equipment slot; empty where none shows
    rt::Ref<rt::GameObject> go_btn_Key;
    std::vector<rt::Ref<rt::GameObject>> go_BtnAttack_1;
    std::vector<rt::Ref<rt::GameObject>> go_BtnAttack_2;
    rt::Ref<rt::GameObject> go_BtnGunChange;
    rt::Ref<rt::GameObject> go_BtnItem;
    rt::Ref<rt::GameObject> go_btn_Pause;
    rt::Ref<rt::ui::Sprite> img_HammerAmount;
    rt::Ref<rt::ui::Sprite> img_ItemAmount;
    rt::Ref<rt::ui::Label> Label_MoneyCount;
    rt::Ref<rt::ui::Label> Label_CashCount;
    rt::Ref<rt::GameObject> go_Img_Npc02;

    // ---- state
    int BulletNum = 0;
    rt::Color Bullet_True, Bullet_False, Star_True, Star_False;  // set at the first frame
    float HpAmount = 1.0f;
    int TotalHp = 0;
    std::array<float, 2> BulletAmount{1.0f, 1.0f};
    std::array<int, 2> TotalBulletCount{0, 0};
    bool m_BtnGunAttack1 = false, m_BtnGunAttack2 = false, m_BtnChangeActive = false, m_BtnItem = false;
    bool bItemTimer = false;
    float ItemAmountTime = 0.0f, ItemAmountMul = 1.0f;
    bool bHammerTimer = false;
    float HammerAmountTime = 0.0f, HammerAmountMul = 1.0f;
    int BtnGunNum = 0;
    bool bFade = false;
    float FadeTime = 0.0f;

    void Hp_Init(int totalHp) override;
    void Hp_Update(int currentHp) override;
    void Bullet_Init(int slot, int totalBullet) override;
    void Bullet_Update(int slot, int currentBullet) override;
    void SetMagazine(int totalCount, int currentCount) override;
    void ShowDamageBg() override;
    void OnHpShake() override;
    void OnBulletShake() override;
    void OnShake(rt::Transform* target, float value, float time) override;
    void OnShake(rt::Transform* target, float value, float time, bool overLap) override;

    void OnItemTimer_Init(float time) override;
    void OnItemTimer() override;
    void OnHammerTimer_Init(float time) override;
    void OnHammerTimer() override;

    void SetStage(int lv, int stage) override;
    void OnFade_OutandIn(const glm::vec3& pos, int lv, int stage) override;
    void Show_Fade_OutandIn() override;
    void Hide_Fade_OutandIn() override;
    void ui_StageStar_Init(int num) override;
    void ShowStageStar(int num) override;
    void ui_StageStarFx(rt::GameObject* go) override;
    void ui_MoneyUpdate(int n) override;
    void ui_CashUpdate(int n) override;
    void ui_Img_NpcUpdate() override;
    void ui_Img_NpcActive(bool state) override;
    void ui_Img_NpcTalk(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk, float delayTime) override;

    void ui_btn_AttackImg_Update(const EquipArray& equip) override;
    void BtnGunAttack1_Active(bool state) override;
    bool BtnGunAttack1_Active() const override { return m_BtnGunAttack1; }
    void BtnGunAttack2_Active(bool state) override;
    bool BtnGunAttack2_Active() const override { return m_BtnGunAttack2; }
    void BtnChangeActive(bool state) override;
    bool BtnChangeActive() const override;
    void BtnItemActive(bool state) override;
    bool BtnItemActive() const override;
    void BtnPauseActive(bool state) override;
    bool BtnPauseActive() const override;
    void CtlBtn_Hide(EnumList::BTNLIST btn, bool state) override;
    void ui_btn_AttackAllHide() override;
    void btn_GunChange(rt::GameObject* go) override;
    void btn_Gun_Init() override;
    void ShowBtnKey() override;
    void HideBtnKey() override;
    // The key button: the collected key used on what stands in front of the hero.
    void btn_Key();

    rt::Transform* MoneyLabel() override;
    rt::Transform* CashLabel() override;
    rt::Transform* BulletLabel(int slot) override;
    rt::Transform* ItemButton() override;

protected:
    void Start() override;
    void Update() override;

private:
    void run_Fade();
    // One cool-down fill: time grows by the frame, the fill follows, and it stops once full.
    static void run_Timer(bool& running, float& time, float mul, const rt::Ref<rt::ui::Sprite>& fill);
    void SetFadeAlpha(float alpha);
    rt::Co IE_ui_Img_NpcTalk(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk, float delayTime);

    ObjectShake shake_;
    rt::CoHandle co_NpcTalk;
};
