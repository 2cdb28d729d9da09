#pragma once
// A pair of positions: where something starts and where it ends.
#include <glm/vec3.hpp>

namespace rt {
template <class T>
class TypeDescription;
}

struct DoubleVector3 {
    static void Describe(rt::TypeDescription<DoubleVector3>& t);

    glm::vec3 Start{0.0f};
    glm::vec3 End{0.0f};
};
