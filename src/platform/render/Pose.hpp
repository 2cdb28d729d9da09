#pragma once
// One moment of a figure's body, as joint angles in its side view. Angles are radians from
// straight down (limbs) or straight up (spine), positive toward the way the figure faces.
// Index 0 of each pair is the limb on the figure's left (the side toward the camera when it
// faces right), 1 its right.
#include <array>

namespace rt {

enum class Prop { None, Pistol, Rifle, Hammer };
enum class Face { Calm, Hurt, Dead, Fierce };

struct Pose {
    float bodyX = 0.0f;     // pelvis moved forward (model units)
    float bodyY = 0.0f;     // pelvis moved up
    float bodyTilt = 0.0f;  // the whole body turned about the pelvis (lying down is +-pi/2)
    float hover = 0.0f;     // lift after the feet are put on the ground (the bob of a run)
    float spine = 0.0f;
    float neck = 0.0f;
    std::array<float, 2> hip{0.0f, 0.0f};
    std::array<float, 2> knee{0.0f, 0.0f};  // bend, >= 0
    std::array<float, 2> shoulder{0.0f, 0.0f};
    std::array<float, 2> elbow{0.0f, 0.0f};  // bend, >= 0
    // Feet (or whatever is lowest) on the ground; off in the air and while hanging on.
    bool grounded = true;
    // Parts below the ground are hidden: rising out of it.
    bool clipToGround = false;
    Prop prop = Prop::None;
    Face face = Face::Calm;
    float flash = 0.0f;      // 0..1: a muzzle flash at the prop's tip
    float hurtGlow = 0.0f;   // 0..1: the body blinks pale when hit
    float swingTrail = 0.0f; // 0..1: a motion arc behind a swung hammer

    friend bool operator==(const Pose&, const Pose&) = default;

    // Angles and offsets blend; flags and the prop come from whichever side weighs more.
    static Pose Lerp(const Pose& a, const Pose& b, float t);
    // The arms (and the spine's lean) of `upper` laid over `base` with a weight.
    static Pose Overlay(const Pose& base, const Pose& upper, float weight);
};

}  // namespace rt
