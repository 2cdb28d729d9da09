#pragma once
// A map-selection panel's three moods: it plays its appearing clip when shown, settles into its
// idle clip 0.7 s later, and on Hide plays its leaving clip and switches itself off 0.5 s after.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class LegacyAnimation;
template <class T>
class TypeDescription;
}  // namespace rt

class MapSelect : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<MapSelect>& t);
    static constexpr float kAppearTime = 0.7f;  // in Start before Idle
    static constexpr float kLeaveTime = 0.5f;   // in End before the panel goes

    EnumList::MAPSELECTSTATE State = EnumList::MAPSELECTSTATE::Start;
    rt::Ref<rt::LegacyAnimation> Ani;  // clips "Start", "Idle", "End"
    float t = 0.0f;                    // seconds in the state

    void Hide();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Enter(EnumList::MAPSELECTSTATE state, const char* clip);
};
