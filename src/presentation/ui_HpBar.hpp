#pragma once
// A health bar over a unit: its fill is the unit's health, it follows the unit, and it hides a
// while after the last hit (each hit keeps it up longer).
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Sprite;
class TweenScale;
}  // namespace ui
}  // namespace rt
class FollowText;
class Hide;

class ui_HpBar : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ui_HpBar>& t);
    static constexpr float kHitKeepsUp = 2.0f;  // seconds a hit takes off the hiding clock

    rt::Ref<rt::ui::Sprite> img_Hpbar;
    rt::Ref<FollowText> sc_Follow;
    rt::Ref<::Hide> sc_Hide;
    rt::Ref<rt::ui::TweenScale> tw_Scale;

    void HpInit(rt::Transform* tm, float sizeY);
    void HpUpdate(rt::Transform* tm, float sizeY, float amount);
    void Hide();

protected:
    void OnEnable() override;
};
