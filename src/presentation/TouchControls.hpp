#pragma once
// Shows the stage's on-screen control buttons (move, jump, pause) to a player on a touch screen
// and keeps them off a desktop player's view: by default they stand while the last input was a
// finger, so they come back on the first touch and go with the first key, mouse or pad use. The
// player's settings may force them ("controls.touch": "auto", "always" or "never").
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
class Settings;
template <class T>
class TypeDescription;
}  // namespace rt

class TouchControls : public rt::Behaviour {
public:
    enum class Show { Auto, Always, Never };

    static void Describe(rt::TypeDescription<TouchControls>& t);
    // The settings' choice; a value the game does not know is logged and reads as Auto.
    static Show FromSettings(const rt::Settings& settings);
    // Kept for the whole run.
    static void SetShow(Show show) { show_ = show; }

    rt::Ref<rt::GameObject> go_Controls;  // the buttons' parent, shown and hidden as one

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    static bool Wanted();
    void Apply();

    static inline Show show_ = Show::Auto;
};
