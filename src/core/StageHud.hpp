#pragma once
// The in-stage HUD as the rest of the game reaches it through the manager (`Manager::Hud()`):
// health, ammunition, cool-downs, counters, stage banner and the on-screen buttons. The HUD
// itself lives above core; until one is set every call here does nothing, so a stage runs (and a
// unit may report) before the HUD exists or after it is gone.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec3.hpp>

#include <array>

namespace rt {
class GameObject;
class Transform;
}  // namespace rt

class StageHud : public rt::Behaviour {
public:
    using EquipArray = std::array<int, 5>;

    // ---- health and ammunition
    virtual void Hp_Init(int /*totalHp*/) {}
    virtual void Hp_Update(int /*currentHp*/) {}
    virtual void Bullet_Init(int /*slot*/, int /*totalBullet*/) {}
    virtual void Bullet_Update(int /*slot*/, int /*currentBullet*/) {}
    virtual void SetMagazine(int /*totalCount*/, int /*currentCount*/) {}
    virtual void ShowDamageBg() {}
    virtual void OnHpShake() {}
    virtual void OnBulletShake() {}
    // One widget shake at a time; the four-argument form with overLap starts over a running one.
    virtual void OnShake(rt::Transform* /*target*/, float /*value*/, float /*time*/) {}
    virtual void OnShake(rt::Transform* /*target*/, float /*value*/, float /*time*/, bool /*overLap*/) {}

    // ---- cool-downs of the hammer and the item buttons
    virtual void OnItemTimer_Init(float /*time*/) {}
    virtual void OnItemTimer() {}
    virtual void OnHammerTimer_Init(float /*time*/) {}
    virtual void OnHammerTimer() {}

    // ---- stage, stars, counters, banner
    virtual void SetStage(int /*lv*/, int /*stage*/) {}
    virtual void OnFade_OutandIn(const glm::vec3& /*pos*/, int /*lv*/, int /*stage*/) {}
    virtual void Show_Fade_OutandIn() {}
    virtual void Hide_Fade_OutandIn() {}
    virtual void ui_StageStar_Init(int /*num*/) {}
    virtual void ShowStageStar(int /*num*/) {}
    // The sparkle of a star reaching its place on the HUD.
    virtual void ui_StageStarFx(rt::GameObject* /*go*/) {}
    virtual void ui_MoneyUpdate(int /*n*/) {}
    virtual void ui_CashUpdate(int /*n*/) {}
    virtual void ui_Img_NpcUpdate() {}
    virtual void ui_Img_NpcActive(bool /*state*/) {}
    virtual void ui_Img_NpcTalk(EnumList::SPEECHBUBBLETYPE /*type*/, EnumList::TALK /*talk*/, float /*delayTime*/) {}

    // ---- buttons
    virtual void ui_btn_AttackImg_Update(const EquipArray& /*equip*/) {}
    // The button states: set shows or hides the buttons, reading tells what is remembered or shown.
    virtual void BtnGunAttack1_Active(bool /*state*/) {}
    virtual bool BtnGunAttack1_Active() const { return false; }
    virtual void BtnGunAttack2_Active(bool /*state*/) {}
    virtual bool BtnGunAttack2_Active() const { return false; }
    virtual void BtnChangeActive(bool /*state*/) {}
    virtual bool BtnChangeActive() const { return false; }
    virtual void BtnItemActive(bool /*state*/) {}
    virtual bool BtnItemActive() const { return false; }
    virtual void BtnPauseActive(bool /*state*/) {}
    virtual bool BtnPauseActive() const { return false; }
    // Only the attack button answers: the tutorials hide it and bring it back.
    virtual void CtlBtn_Hide(EnumList::BTNLIST /*btn*/, bool /*state*/) {}
    virtual void ui_btn_AttackAllHide() {}
    // Swaps the shown attack-button set; go's press animation replays when given.
    virtual void btn_GunChange(rt::GameObject* /*go*/) {}
    virtual void btn_Gun_Init() {}
    virtual void ShowBtnKey() {}
    virtual void HideBtnKey() {}

    // ---- where flying icons land: the counters and the gun-slot numbers; null without a HUD
    virtual rt::Transform* MoneyLabel() { return nullptr; }
    virtual rt::Transform* CashLabel() { return nullptr; }
    virtual rt::Transform* BulletLabel(int /*slot*/) { return nullptr; }
    // Where the item button sits (bullet icons of the reload item start there); null without a HUD.
    virtual rt::Transform* ItemButton() { return nullptr; }
};
