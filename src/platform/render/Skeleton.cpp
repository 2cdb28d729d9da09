/*
 * Solves a pose by forward kinematics in the flat x-y plane, working outward from the pelvis
 * through the spine and limbs. The joints are then tilted about the pelvis and measured for their
 * lowest point, which sets the vertical lift. Each joint gets its z offset only at the end, so the
 * tilt never moves anything sideways.
 */
#include "platform/render/Skeleton.hpp"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// A limb of length `len` hanging at `angle` from straight down, forward positive.
glm::vec2 Limb(float angle, float len) { return len * glm::vec2(std::sin(angle), -std::cos(angle)); }
// The spine's direction at `angle` from straight up.
glm::vec2 Up(float angle, float len) { return len * glm::vec2(std::sin(angle), std::cos(angle)); }

glm::vec2 Turn(glm::vec2 p, glm::vec2 pivot, float tilt) {
    // Tipping forward turns up toward forward.
    float c = std::cos(tilt), s = std::sin(tilt);
    glm::vec2 d = p - pivot;
    return pivot + glm::vec2(d.x * c + d.y * s, -d.x * s + d.y * c);
}
}  // namespace

Skeleton Skeleton::From(const Pose& pose) {
    struct Side {
        glm::vec2 hip, knee, ankle, toe, shoulder, elbow, hand;
    };
    const glm::vec2 pelvis(pose.bodyX, kAnkle + kShin + kThigh + pose.bodyY);
    const glm::vec2 chest = pelvis + Up(pose.spine, kTorso * 0.88f);
    const glm::vec2 neck = pelvis + Up(pose.spine, kTorso);
    const glm::vec2 head = neck + Up(pose.spine + pose.neck, kNeck + kHeadRadius * 0.8f);
    Side side[2];
    for (int i = 0; i < 2; ++i) {
        Side& s = side[i];
        s.hip = pelvis;
        s.knee = s.hip + Limb(pose.hip[i], kThigh);
        // The knee angle is subtracted, so a positive one folds the shin backward: hip 0.5 and
        // knee 0.8 put the shin at -0.3 from straight down.
        const float shin = pose.hip[i] - pose.knee[i];
        s.ankle = s.knee + Limb(shin, kShin);
        // The foot is laid at a right angle to the shin and turns with it; the drop after that is
        // always straight down, before the body tilt.
        s.toe = s.ankle + kFoot * glm::vec2(std::cos(shin), std::sin(shin)) + glm::vec2(0, -kAnkle * 0.6f);
        s.shoulder = chest;
        s.elbow = s.shoulder + Limb(pose.shoulder[i], kUpperArm);
        s.hand = s.elbow + Limb(pose.shoulder[i] + pose.elbow[i], kForearm);
    }

    auto place = [&](glm::vec2 p) { return Turn(p, pelvis, pose.bodyTilt); };
    float lowest = 1e9f;
    auto track = [&](glm::vec2 p, float radius) { lowest = std::min(lowest, place(p).y - radius); };
    track(head, kHeadRadius);
    track(neck, 0.05f);
    track(pelvis, 0.07f);
    for (const Side& s : side) {
        track(s.knee, 0.05f);
        track(s.ankle, kAnkle);
        track(s.toe, 0.02f);
        track(s.elbow, 0.04f);
        track(s.hand, 0.035f);
    }
    // When grounded, the lowest tracked point ends up at y = hover, whatever bodyY is. With every
    // angle, bodyY and hover at zero the toe is lowest, at 0.035 - 0.021 - 0.02 = -0.006, so the
    // figure rises by 0.006.
    const float lift = (pose.grounded ? -lowest : 0.0f) + pose.hover;
    auto to3 = [&](glm::vec2 p, float lateral) {
        glm::vec2 q = place(p);
        return glm::vec3(q.x, q.y + lift, lateral);
    };

    Skeleton k{};
    k.pelvis = to3(pelvis, 0);
    k.chest = to3(chest, 0);
    k.neck = to3(neck, 0);
    k.head = to3(head, 0);
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the side at negative z, the figure's left.
        const float sign = i == 0 ? -1.0f : 1.0f;
        k.hip[i] = to3(side[i].hip, sign * kHipWidth);
        k.knee[i] = to3(side[i].knee, sign * kHipWidth);
        k.ankle[i] = to3(side[i].ankle, sign * kHipWidth);
        k.toe[i] = to3(side[i].toe, sign * kHipWidth);
        k.shoulder[i] = to3(side[i].shoulder, sign * kShoulderWidth);
        k.elbow[i] = to3(side[i].elbow, sign * kShoulderWidth * 1.1f);
        k.hand[i] = to3(side[i].hand, sign * kShoulderWidth * 1.1f);
    }
    return k;
}

}  // namespace rt
