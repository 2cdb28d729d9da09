#pragma once
// A point of a drawn figure that follows its pose: its object, a child of the figure's object,
// is moved every frame onto that joint, so what hangs on it (a weapon in the hand, a holstered
// gun on the hip) moves with the body. The hand turns along the forearm, the way a held thing
// points; the chest and pelvis lean (and lie down) with the spine. `depth` keeps it in front of
// the figure (negative) or behind it (positive), whichever way the figure faces.
#include "platform/scene/Behaviour.hpp"

#include <string>

namespace rt {
class FigureRenderer;
template <class T>
class TypeDescription;
}  // namespace rt

class FigureBone : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<FigureBone>& t);

    std::string joint = "hand";  // "hand", "neck", "chest" or "pelvis"
    float depth = -0.05f;

    // Onto the joint of the figure's pose this frame.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};
