#pragma once
// The ammunition counter over the hero: current and total rounds for a moment after each shot
// (shaking when the magazine is empty), the reload fill counting down, and the hammer-load gauge.
#include "core/ObjectShake.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Label;
class Sprite;
class TweenScale;
}  // namespace ui
}  // namespace rt
class FollowText;

class ui_IngameBulletCount : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ui_IngameBulletCount>& t);
    static constexpr float kLifeAdd = 2.0f, kLifeMax = 2.5f;  // seconds shown after each update
    static constexpr float kHeightAdd = 0.25f;                // above the offset the caller asks

    rt::Ref<FollowText> sc_Follow;
    rt::Ref<rt::ui::Label> Label_CurrentCount, Label_TotalCount;
    rt::Ref<rt::ui::Sprite> img_GunLoad;        // reload fill
    rt::Ref<rt::GameObject> go_HammerGunLoad;   // hammer-load gauge
    rt::Ref<rt::ui::Sprite> img_HammerGunLoad;  // its fill
    rt::Ref<rt::Transform> tm_Shake;
    rt::Ref<rt::ui::TweenScale> tw_Scale;
    float LifeTime = 0.0f;
    float GunLoadTime = 0.0f, GunLoadCurrent = 0.0f;  // reload length and what is left of it

    void Show(rt::Transform* tm, float offsetY, int currentCount, int totalCount);
    void ShowGunLoad(rt::Transform* tm, float offsetY, int currentCount, int totalCount, float time);
    void SetHammerGunLoad_Init(bool state);
    void SetHammerGunLoad(int amount);
    void Hide();

protected:
    void Update() override;

private:
    void SetGunLoadFill(float amount);

    ObjectShake shake_;
};
