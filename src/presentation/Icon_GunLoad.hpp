#pragma once
// The ring that fills while a gun slot reloads, beside the hero on that slot's side.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Sprite;
}
}  // namespace rt

class Icon_GunLoad : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Icon_GunLoad>& t);
    static constexpr float kSideOffset = 30.0f;  // interface units beside the hero

    rt::Ref<rt::Transform> tm_Child;     // the ring, moved to the slot's side
    rt::Ref<rt::ui::Sprite> img_GunLoad;  // its fill
    float LoadTime = 1.0f;
    float CurrentTime = 0.0f;

    // Starts filling on the `dir` side (Left or Right) over `time` seconds.
    void Play(EnumList::DIR dir, float time);

protected:
    void Update() override;
};
