/*
 * Moves an object onto a joint of its parent's drawn figure, working the pose out again from the
 * same art and clock.
 */
#include "presentation/FigureBone.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/render/Skeleton.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "presentation/GameArt.hpp"
#include "presentation/figures/PoseTable.hpp"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

void FigureBone::Describe(rt::TypeDescription<FigureBone>& t) {
    t.Field("joint", &FigureBone::joint).Field("depth", &FigureBone::depth);
}

void FigureBone::Follow() {
    rt::Transform* parent = transform()->parent();
    const rt::FigureRenderer* figure = parent ? parent->gameObject()->GetComponent<rt::FigureRenderer>() : nullptr;
    const PoseTable* poses = figure ? GameArt::PosesOf(figure->figure) : nullptr;
    const auto looks = figure ? GameArt::LooksOf(figure->figure) : nullptr;
    // Without a figure parent or its art, the object stays where it was last put.
    if (!poses || !looks) return;
    const float size = figure->height * looks->ForVariant(figure->variant).scale / rt::Skeleton::kStandingHeight;
    const rt::Skeleton k = rt::Skeleton::From(figure->CurrentPose(*poses, rt::Time::time()));
    // A joint name other than the first three falls through to the hand.
    glm::vec3 at = joint == "neck" ? k.neck : joint == "chest" ? k.chest : joint == "pelvis" ? k.pelvis : k.hand[0];
    at.z = 0.0f;
    transform()->SetLocalPosition(at * size);
    // The hand points along the forearm; the body's joints lean (and lie down) with the spine.
    const bool hand = joint == "hand";
    if (hand || joint == "chest" || joint == "pelvis") {
        const glm::vec3 along = hand ? k.hand[0] - k.elbow[0] : k.chest - k.pelvis;
        // An upright spine has an angle of 90 degrees, so taking 90 off leaves it unturned; a
        // forearm along +x already has angle 0.
        const float upright = hand ? 0.0f : glm::half_pi<float>();
        transform()->SetLocalRotation(glm::angleAxis(std::atan2(along.y, along.x) - upright, glm::vec3(0, 0, 1)));
    }
    glm::vec3 world = transform()->position();
    // Depth is applied in world space after the local placement, so the parent's turning cannot
    // flip its sign.
    world.z = parent->position().z + depth;
    transform()->SetPosition(world);
}
