#pragma once
// A countdown over a stage object: whole seconds, ticking once a second, gone at zero.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Label;
}
}  // namespace rt
class FollowText;

class ui_IngameTimer : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ui_IngameTimer>& t);
    // Added so the first whole second stays up for a full second.
    static constexpr float kLead = 0.9f;

    rt::Ref<FollowText> sc_Follow;
    rt::Ref<rt::ui::Label> Label_Timer;
    float Timer = 0.0f;
    float LastMark = 0.0f;

    void Show(rt::Transform* tm, float t, float offsetY);

protected:
    void Update() override;
};
