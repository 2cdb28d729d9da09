#pragma once
// A stage-preparation aid: puts its object on a grid of SnapValue. It has nothing to do in play,
// where it switches itself off; the preparation tool calls Editor_Snap.
#include "platform/scene/Behaviour.hpp"

#include <glm/vec3.hpp>

namespace rt {
template <class T>
class TypeDescription;
}

class Snap : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Snap>& t);

    float SnapValue = 0.1f;  // the grid step

    // Each coordinate to the grid, toward zero; a hair under a step counts as on it.
    static glm::vec3 Snapped(const glm::vec3& pos, float snapValue);
    // Its object's position on the grid.
    void Editor_Snap();

protected:
    void Update() override;
};
