/*
 * Computes the pose of a human figure from a clip and a phase. Find picks a function by the clip's
 * stem, and the clip's number may choose a variant, a gun or a direction. The functions work with
 * sines of the phase, which makes a cycle meet itself at its ends, with short linear decays, or
 * with timed key poses given to PoseKeys::Sample. They share no state, but borrow each other's
 * poses as first or last keys so that one clip can lead into another.
 */
#include "presentation/figures/HumanPoses.hpp"

#include <algorithm>
#include <cmath>

using rt::Face;
using rt::Pose;
using rt::PoseKeys;
using rt::Prop;

namespace {
Pose Airborne(Pose p) {
    p.grounded = false;
    return p;
}
}  // namespace

// Only the idle clip receives `carry`; the gun and hammer clips set a prop of their own.
std::optional<Pose> HumanPoses::Find(const rt::ClipName& clip, float t, Prop carry) const {
    const std::string& s = clip.stem;
    if (s == "idle") return Idle(clip.number, t, carry);
    if (s == "run") return Run(clip.number, t);
    if (s == "walk") return Walk(t, false);
    if (s == "walk_back") return Walk(t, true);
    if (s == "jump") return Jump(t);
    if (s == "fall") return Fall(t);
    if (s == "land") return Land(t);
    if (s == "dangle") return Dangle(t);
    // Goes from the standing idle to the pose in which an unsteered climb_ing begins.
    if (s == "climb_start") return Pose::Lerp(Idle(0, 0, Prop::None), Climb(0, false), t);
    if (s == "climb_ing") return Climb(t, clip.number == 2);
    // Half the phase covers half a climbing cycle: the sine runs 0, 1, 0, so shoulder 0 goes from
    // 150 degrees to 174 and back to 150.
    if (s == "climb_up") return Climb(t * 0.5f, false);
    if (s == "climb_end") return ClimbEnd(t);
    if (s == "push01_move") return Push(t, true);
    if (s == "push01_idle") return Push(t, false);
    if (s == "death") return Death(t);
    if (s == "damage") return Damage(t);
    if (s == "idle_attack") return Fire(t, clip.number == 1 ? Prop::Rifle : Prop::Pistol, false);
    if (s == "attack") return Fire(t, clip.number == 1 ? Prop::Rifle : Prop::Pistol, false);
    if (s == "attackback") return Fire(t, Prop::Pistol, true);
    // Has to come before the next line, which takes a hammer clip of whatever number is left.
    if (s == "hammer" && clip.number == 2) return Hammer(t, true);
    if (s == "hammer" || s == "idle_hammer") return Hammer(t, false);
    if (s == "hammer01_idle") return HammerReady(t);
    if (s == "event") return Show(clip.number, t);
    return std::nullopt;
}

Pose HumanPoses::Idle(int variant, float t, Prop carry) {
    const float b = std::sin(t * kTurn);
    Pose p = L(0, 0, 4, 4, 6 + 2 * b, -5 - 2 * b, 12 + 3 * b, 14 + 3 * b);
    p = PoseKeys::Spined(p, 2 + 1.5f * b, -2 - b);
    // With b between -1 and 1 this lies between 0 and -0.008, so breathing only lowers the body.
    p.hover = -0.004f * (1 + b);
    if (variant == 1) p.neck = D(10 * std::sin(t * kTurn));  // looks about
    if (variant == 2) {                                      // shifts its weight
        p.hip = {D(5 * b), D(-5 * b)};
        p.bodyX = 0.012f * b;
    }
    // These arm angles replace the breathing ones set above. A pistol takes arm 0 alone, a rifle
    // both.
    if (carry == Prop::Pistol || carry == Prop::Rifle) {
        p.shoulder[0] = D(22 + 2 * b);
        p.elbow[0] = D(38);
        if (carry == Prop::Rifle) {
            p.shoulder[1] = D(28 + 2 * b);
            p.elbow[1] = D(55);
        }
    }
    p.prop = carry;
    return p;
}

Pose HumanPoses::Run(int variant, float t) {
    const float lean = variant == 1 ? 20.0f : variant == 2 ? 10.0f : 15.0f;
    const float stride = variant == 2 ? 32.0f : 40.0f;
    // The neck turns back by 0.6 of the lean: 20 degrees of lean gives -12.
    Pose p = PoseKeys::Spined({}, lean, -lean * 0.6f);
    for (int i = 0; i < 2; ++i) {
        // The second side runs half a cycle behind the first.
        const float q = t * kTurn + i * kPi;
        p.hip[i] = D(stride * std::sin(q));
        // The cosine is positive while the hip swings forward, so the knee bends up to 90 degrees
        // on that half and stays at 12 on the other.
        p.knee[i] = D(12 + 78 * std::max(0.0f, std::cos(q)));
        // The minus sign swings each arm against the leg of its own side.
        p.shoulder[i] = D(-48 * std::sin(q));
        p.elbow[i] = D(88);
    }
    p.hover = 0.03f * std::abs(std::sin(t * kTurn * 2 + 0.6f));
    return p;
}

Pose HumanPoses::Walk(float t, bool backward) {
    // Plays the same cycle in reverse; phases 0 and 1 give the same pose, so it still loops.
    if (backward) t = 1 - t;
    Pose p = PoseKeys::Spined({}, 3);
    for (int i = 0; i < 2; ++i) {
        const float q = t * kTurn + i * kPi;
        p.hip[i] = D(22 * std::sin(q));
        p.knee[i] = D(5 + 38 * std::max(0.0f, std::cos(q)));
        p.shoulder[i] = D(-20 * std::sin(q));
        p.elbow[i] = D(18);
    }
    p.hover = 0.012f * std::abs(std::sin(t * kTurn));
    return p;
}

Pose HumanPoses::Jump(float t) {
    // Only the first key, the crouch, is on the ground; the later ones are airborne.
    return PoseKeys::Sample({{0.0f, PoseKeys::Spined(L(45, 45, 85, 85, -35, -30, 20, 20), 25)},
                             {0.15f, Airborne(PoseKeys::Spined(L(-8, 6, 5, 8, 165, 150, 10, 15), 5, 10))},
                             {0.5f, Airborne(PoseKeys::Spined(L(65, 35, 95, 70, 125, 105, 35, 40), 12))},
                             {1.0f, Airborne(PoseKeys::Spined(L(25, -10, 35, 25, 105, 85, 30, 30), 5))}},
                            t);
}

Pose HumanPoses::Fall(float t) {
    // Two flails in each pass, with the paired limbs moving opposite ways.
    const float w = std::sin(t * kTurn * 2);
    Pose p = Airborne(PoseKeys::Spined(L(28 + 6 * w, -14 - 6 * w, 32, 22, 145 + 15 * w, 125 - 15 * w, 30, 35), -4, 6));
    return p;
}

Pose HumanPoses::Land(float t) {
    // The last key is the start of the plain idle, so that clip can follow without a jump.
    return PoseKeys::Sample({{0.0f, PoseKeys::Spined(L(58, 52, 100, 95, 35, 25, 40, 45), 32, -15)},
                             {0.35f, PoseKeys::Spined(L(25, 22, 42, 40, 15, 10, 25, 25), 12)},
                             {1.0f, Idle(0, 0, Prop::None)}},
                            t);
}

Pose HumanPoses::Dangle(float t) {
    const float w = std::sin(t * kTurn);
    Pose p = Airborne(PoseKeys::Spined(L(8 * w, -6 * w, 12 + 4 * w, 16 - 4 * w, 176, 172, 4, 6), 0, 12));
    p.bodyY = -0.12f;
    return p;
}

Pose HumanPoses::Climb(float t, bool steering) {
    Pose p = Airborne(PoseKeys::Spined({}, steering ? -10.0f : 6.0f, 10));
    for (int i = 0; i < 2; ++i) {
        const float q = t * kTurn + i * kPi;
        // At the top of the reach, where the sine is 1, the shoulder is at 174 degrees, the elbow
        // has opened to 10 and the hip has dropped to 12.
        p.shoulder[i] = D(150 + 24 * std::sin(q));
        p.elbow[i] = D(40 - 30 * std::sin(q));
        p.hip[i] = D(40 - 28 * std::sin(q));
        p.knee[i] = D(70 - 25 * std::sin(q));
    }
    p.bodyY = 0.03f * std::sin(t * kTurn * 2);
    return p;
}

Pose HumanPoses::ClimbEnd(float t) {
    // A quarter of the cycle is the moment when arm 0 is at its highest.
    return PoseKeys::Sample({{0.0f, Climb(0.25f, false)},
                             {0.5f, Airborne(PoseKeys::Spined(L(95, 40, 110, 60, 55, 60, 20, 25), 55, -25))},
                             {1.0f, PoseKeys::Spined(L(30, 25, 50, 45, 15, 10, 20, 20), 14)}},
                            t);
}

Pose HumanPoses::Push(float t, bool moving) {
    Pose p = PoseKeys::Spined({}, 32, -18);
    for (int i = 0; i < 2; ++i) {
        // At rest the phase is ignored: the legs freeze half a cycle apart, one knee at 45 degrees
        // and the other at 10.
        const float q = moving ? t * kTurn + i * kPi : (i == 0 ? 0.0f : kPi);
        p.hip[i] = D(-12 + 24 * std::sin(q));
        p.knee[i] = D(10 + 35 * std::max(0.0f, std::cos(q)));
        // Doubling q turns the half-cycle offset into a full turn, so both arms push together.
        p.shoulder[i] = D(82 + (moving ? 4 * std::sin(q * 2) : 0.0f));
        p.elbow[i] = D(28);
    }
    return p;
}

Pose HumanPoses::Death(float t) {
    Pose down = PoseKeys::Spined(L(12, -4, 18, 32, 165, 125, 20, 30), 0, 10);
    down.bodyTilt = D(-90);
    down.face = Face::Dead;
    Pose buckle = PoseKeys::Spined(L(15, 5, 35, 25, 70, -45, 30, 20), -28, -20);
    buckle.bodyTilt = D(-25);
    buckle.face = Face::Hurt;
    // Begins as Damage does, and repeats the last pose from 0.6 on so that the body lies still.
    Pose p = PoseKeys::Sample({{0.0f, Damage(0)}, {0.25f, buckle}, {0.6f, down}, {1.0f, down}}, t);
    // Overrides the sampled face early, before the fall ends at 0.6.
    if (t > 0.3f) p.face = Face::Dead;
    return p;
}

Pose HumanPoses::Damage(float t) {
    Pose hit = PoseKeys::Spined(L(-6, 8, 15, 18, -35, -25, 45, 40), -22, -22);
    hit.bodyX = -0.04f;
    hit.hurtGlow = 1.0f;
    hit.face = Face::Hurt;
    Pose settle = PoseKeys::Spined(L(-2, 3, 8, 8, -10, -8, 25, 25), -8, -8);
    settle.face = Face::Hurt;
    return PoseKeys::Sample({{0.0f, hit}, {0.5f, settle}, {1.0f, Idle(0, 0, Prop::None)}}, t);
}

Pose HumanPoses::Fire(float t, Prop gun, bool backward) {
    // The recoil fades to nothing by phase 0.2: at 0.1 it is 0.5, which puts a forward arm at 96
    // degrees.
    const float kick = std::max(0.0f, 1.0f - t / 0.2f);
    Pose p = PoseKeys::Spined(L(6, -6, 6, 8, 0, 0, 0, 0), backward ? -6.0f : 4.0f, 0);
    if (backward) {
        p.shoulder[0] = D(-90 - 12 * kick);
    } else {
        p.shoulder[0] = D(90 + 12 * kick);
        p.shoulder[1] = gun == Prop::Rifle ? D(78 + 10 * kick) : D(15);
        p.elbow[1] = gun == Prop::Rifle ? D(32) : D(20);
    }
    p.bodyX = -0.012f * kick;
    p.prop = gun;
    p.flash = t < 0.12f ? 1.0f - t / 0.12f : 0.0f;
    return p;
}

Pose HumanPoses::Hammer(float t, bool downward) {
    Pose strike = downward ? PoseKeys::Spined(L(40, 10, 55, 30, 45, 40, 0, 5), 48, -10) : PoseKeys::Spined(L(30, -10, 20, 15, 88, 82, 0, 5), 14);
    strike.prop = Prop::Hammer;
    Pose windUp = PoseKeys::Spined(L(-5, 10, 8, 12, 205, 198, 30, 35), -12, 8);
    windUp.prop = Prop::Hammer;
    // Starts and ends in the stance hammer01_idle begins with; the repeated strike holds the blow
    // from 0.5 to 0.75.
    Pose p = PoseKeys::Sample({{0.0f, HammerReady(0)}, {0.3f, windUp}, {0.5f, strike}, {0.75f, strike}, {1.0f, HammerReady(0)}},
                              t);
    // The trail peaks at 0.47 and is 0.5 at 0.395. The window closes where the slope reaches zero,
    // which keeps the value from going negative.
    p.swingTrail = (t > 0.32f && t < 0.62f) ? 1.0f - std::abs(t - 0.47f) / 0.15f : 0.0f;
    return p;
}

Pose HumanPoses::HammerReady(float t) {
    const float b = std::sin(t * kTurn);
    Pose p = PoseKeys::Spined(L(8, -8, 10, 10, 28 + 2 * b, 22 + 2 * b, 72, 82), 5 + b);
    p.prop = Prop::Hammer;
    return p;
}

Pose HumanPoses::Show(int number, float t) {
    const float w = std::sin(t * kTurn * 2);
    switch (number) {
        case 1: {  // hops for joy
            Pose p = PoseKeys::Spined(L(5, -5, 20, 20, 150, 145, 20, 20), 0, -10);
            // The absolute value makes two hops of one sine turn.
            p.hover = 0.07f * std::abs(std::sin(t * kTurn));
            return p;
        }
        case 2: return PoseKeys::Spined(L(0, 0, 4, 4, 170 + 8 * w, 165 - 8 * w, 10, 10), -4, -12);  // cheers
        case 3: return PoseKeys::Spined(L(40, 40, 100, 100, 125, 120, 125, 120), 40, 20);            // cowers
        default: return PoseKeys::Spined(L(0, 0, 4, 4, 160, -6, 30 + 25 * w, 12), 0, -6);            // waves
    }
}
