/*
 * Rounds positions to whole grid steps, one axis at a time.
 */
#include "world/Snap.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

namespace {

// The factor lifts values just short of a step: with step 0.1, 0.29999 gives 3 steps, as does
// 0.35. The step must not be zero.
float Snapped(float v, float snapValue) {
    return snapValue * static_cast<float>(static_cast<int>(v * 1.0001f / snapValue));
}

}  // namespace

glm::vec3 Snap::Snapped(const glm::vec3& pos, float snapValue) {
    return {::Snapped(pos.x, snapValue), ::Snapped(pos.y, snapValue), ::Snapped(pos.z, snapValue)};
}

void Snap::Editor_Snap() { transform()->SetPosition(Snapped(transform()->position(), SnapValue)); }

void Snap::Update() { SetEnabled(false); }

void Snap::Describe(rt::TypeDescription<Snap>& t) { t.Field("SnapValue", &Snap::SnapValue); }
