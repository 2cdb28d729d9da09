#pragma once
// A character record: base attack range, hit points, run speed and damage effects.
#include "platform/content/Prefab.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct ChrInfo {
    static void Describe(rt::TypeDescription<ChrInfo>& t);

    glm::vec2 Power{0.0f};  // (min, max)
    int Hp = 0;
    float RunSpeed = 0.0f;
    std::vector<std::shared_ptr<rt::Prefab>> go_fx_Damage;
};
