#pragma once
// A button hint beside a stage object, shown while the hero stands within reach of it.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class UiAttach : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<UiAttach>& t);
    static constexpr float kShowDist = 2.0f;  // horizontal reach of the hint

    EnumList::BTNLIST IconType = EnumList::BTNLIST::btn_Hammer;
    rt::Ref<rt::Transform> tm_Ui_IconPos;
    int IconNum = -1;  // the hint slot shown, -1 for none

protected:
    void OnEnable() override { IconNum = -1; }
    void Update() override;
    void OnDisable() override { HideIcon(); }

private:
    void HideIcon();
};
