#pragma once
// The veil drawn over the stage behind a window: while the behaviour is enabled its dimmer is
// shown, and hidden again when it is disabled (or its object goes away with the window).
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace rt

class ScreenBlur : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ScreenBlur>& t);

    rt::Ref<rt::GameObject> go_Dim;  // the translucent cover, with its fade-in

protected:
    void OnEnable() override;
    void OnDisable() override;
};
