#pragma once
// Timing of an exploding scripted event: the fuse and the gaps before each knocked-away
// collider, when the kill zones come and how long they last, and the camera shakes.
#include "core/EnumList.hpp"

#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct CheckTimer {
    static void Describe(rt::TypeDescription<CheckTimer>& t);

    std::vector<float> TimeList;  // entry 0 is the fuse, then the gap before each collider
    float DeathCollBoxShowTime = 0.0f;
    float DeathCollBoxLifeTime = 0.0f;
    std::vector<float> CameraShakeTimeList;  // gap before each shake
    std::vector<EnumList::CAMERASHAKE> CameraShakePower;
};
