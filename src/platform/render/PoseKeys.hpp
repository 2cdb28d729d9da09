#pragma once
// Poses written as keys in time, eased from one to the next; angles are authored in degrees.
#include "platform/render/Pose.hpp"

#include <initializer_list>
#include <utility>

namespace rt {

class PoseKeys {
public:
    using Key = std::pair<float, Pose>;
    // `keys` in increasing time; before the first and after the last the end keys hold.
    static Pose Sample(std::initializer_list<Key> keys, float t);
    static constexpr float Deg(float degrees) { return degrees * 0.01745329252f; }
    // Shorthand for a pose's four limb pairs, in degrees.
    static Pose Limbs(Pose p, float hip0, float hip1, float knee0, float knee1, float shoulder0, float shoulder1,
                      float elbow0, float elbow1);
    // Shorthand for the bend of the spine and the neck, in degrees.
    static Pose Spined(Pose p, float spine, float neck = 0.0f);
};

}  // namespace rt
