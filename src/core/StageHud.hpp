#pragma once
// The in-stage HUD as the rest of the game reaches it through the manager (`Manager::Hud()`):
// health, ammunition, cool-downs, counters, stage banner and the on-screen buttons. The HUD
// itself lives above core; until one is set every call here does nothing, so a stage runs (and a
// unit may report) before the HUD exists or after it is gone.
#include "platform/scene/Behaviour.hpp"

#include <glm/vec3.hpp>

#include <array>

namespace rt {
class Transform;
}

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

    // ---- cool-downs of the hammer and the item buttons
    virtual void OnItemTimer_Init(float /*time*/) {}
    virtual void OnItemTimer() {}
    virtual void OnHammerTimer_Init(float /*time*/) {}
    virtual void OnHammerTimer() {}

    // ---- stage, stars, counters, banner
    virtual void SetStage(int /*lv*/, int /*stage*/) {}
    virtual void OnFade_OutandIn(const glm::vec3& /*pos*/, int /*lv*/, int /*stage*/) {}
    virtual void Hide_Fade_OutandIn() {}
    virtual void ui_StageStar_Init(int /*num*/) {}
    virtual void ShowStageStar(int /*num*/) {}
    virtual void ui_MoneyUpdate(int /*n*/) {}
    virtual void ui_CashUpdate(int /*n*/) {}
    virtual void ui_Img_NpcUpdate() {}

    // ---- buttons
    virtual void ui_btn_AttackImg_Update(const EquipArray& /*equip*/) {}
    virtual void BtnGunAttack2_Active(bool /*state*/) {}
    virtual void BtnItemActive(bool /*state*/) {}
    virtual void ShowBtnKey() {}
    virtual void HideBtnKey() {}

    // ---- where flying icons land: the counters and the gun-slot numbers; null without a HUD
    virtual rt::Transform* MoneyLabel() { return nullptr; }
    virtual rt::Transform* CashLabel() { return nullptr; }
    virtual rt::Transform* BulletLabel(int /*slot*/) { return nullptr; }
    // Where the item button sits (bullet icons of the reload item start there); null without a HUD.
    virtual rt::Transform* ItemButton() { return nullptr; }
};
