#pragma once
// A pose turned into joint positions, in the figure's own space: x the way it faces, y up,
// z toward its right; the origin is on the ground under the pelvis. A standing figure is one
// unit tall.
#include "platform/render/Pose.hpp"

#include <glm/vec3.hpp>

#include <array>

namespace rt {

struct Skeleton {
    // Limb lengths and the body's measures, as fractions of the standing height.
    static constexpr float kThigh = 0.24f, kShin = 0.22f, kAnkle = 0.035f, kFoot = 0.08f;
    static constexpr float kTorso = 0.27f, kNeck = 0.05f, kHeadRadius = 0.115f;
    static constexpr float kUpperArm = 0.17f, kForearm = 0.16f;
    static constexpr float kHipWidth = 0.055f, kShoulderWidth = 0.095f;
    static constexpr float kStandingHeight = kAnkle + kShin + kThigh + kTorso + kNeck + 2 * kHeadRadius - 0.02f;

    glm::vec3 pelvis, chest, neck, head;
    std::array<glm::vec3, 2> hip, knee, ankle, toe;
    std::array<glm::vec3, 2> shoulder, elbow, hand;

    static Skeleton From(const Pose& pose);
};

}  // namespace rt
