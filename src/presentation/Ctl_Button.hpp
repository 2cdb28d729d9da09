#pragma once
// An on-screen control button of the stage. The UI toolkit reports its presses and releases;
// it turns them, and every frame it is held, into the manager's input relays by its Type. Several
// fingers press several buttons at once (left and jump), each on its own.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace rt

class Ctl_Button : public rt::Behaviour, public rt::ui::PointerHandler {
public:
    // Before the manager takes the frame's one move order.
    int ExecutionOrder() const override { return -20; }
    static void Describe(rt::TypeDescription<Ctl_Button>& t);

    EnumList::BTNLIST Type = EnumList::BTNLIST::btn_MoveRight;
    rt::Ref<rt::GameObject> go_Parent;  // restarted on press, so its press animation replays
    bool bPressed = false;
    float TutoTime = 0.0f;

    // Lets go of a button still held (a finger kept down while the stage changed).
    void Init() { bPressed = false; }
    void OnPress(bool pressed) override;

protected:
    void Awake() override;
    void OnEnable() override { TutoTime = 0.0f; }
    void Update() override;

private:
    void Pressed();
    void Released();
};
