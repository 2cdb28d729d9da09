#pragma once
// The clock of one cut-scene: half a second before its end the game starts slowing to a stop,
// and at its end the screen it plays on shows its close button (or, after the last cut-scene,
// its ending button).
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
template <class T>
class TypeDescription;
}
class CutsceneMenu;

class ct_Show : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ct_Show>& t);
    static constexpr float kSlowDownAhead = 0.5f;
    static constexpr float kSlowDownStep = -0.1f;

    float ShowTime = 0.0f;  // seconds
    float CurrentShowTime = 0.0f;
    bool bShow = true;       // the slow-down is still to come
    bool bCloseBtn = false;  // the button has been asked for
    bool Ending = false;
    rt::Ref<CutsceneMenu> sc_Menu;  // none: the one in the loaded scenes, if any

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowButton();
};
