#pragma once
#include <glm/vec3.hpp>

namespace rt {

// A half-line: what a camera makes of a screen point, and what every probe casts.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace rt
