#include "presentation/figures/ZombiePoses.hpp"

#include <algorithm>
#include <cmath>

using rt::Face;
using rt::Pose;
using rt::PoseKeys;

namespace {
Pose Fierce(Pose p) {
    p.face = Face::Fierce;
    return p;
}
}  // namespace

std::optional<Pose> ZombiePoses::Find(const rt::ClipName& clip, float t, rt::Prop) const {
    const std::string& s = clip.stem;
    if (s == "idle") return Idle(clip.number, t);
    if (s == "run" || s == "walk" || s == "walk_back") return Shamble(clip.number, t);
    if (s == "attack") return Attack(t);
    if (s == "spawn") return Spawn(clip.number, t);
    if (s == "down") return Down(t);
    if (s == "fall") return Fall(t);
    if (s == "climb_end") return StepUp(t);
    if (s == "damage") return Damage(t);
    if (s == "finish01_start") return Kneel(t, true);
    if (s == "finish01_ing") return Kneel(t, false);
    if (s == "finish01_end") return Rise(t);
    if (s == "death") return Death(t);
    return std::nullopt;
}

Pose ZombiePoses::Idle(int variant, float t) {
    const float b = std::sin(t * kTurn);
    const float reach = variant == 1 ? 48.0f : 76.0f;
    Pose p = PoseKeys::Spined(L(5, -5, 12, 14, reach + 5 * b, reach - 10 - 4 * b, 10, 18), 22 + 3 * b, 14);
    if (variant == 2) p.neck = D(14 + 22 * std::sin(t * kTurn * 0.5f));  // the head lolls
    p.hover = -0.006f * (1 + b);
    return p;
}

Pose ZombiePoses::Shamble(int variant, float t) {
    const float lean = variant == 1 ? 34.0f : variant == 2 ? 42.0f : 26.0f;
    const float reach = variant == 2 ? 60.0f : 88.0f;
    Pose p = PoseKeys::Spined({}, lean, 8 + 6 * std::sin(t * kTurn * 2));
    for (int i = 0; i < 2; ++i) {
        const float q = t * kTurn + i * kPi;
        const float stride = i == 0 ? 26.0f : 17.0f;  // a limp
        p.hip[i] = D(4 + stride * std::sin(q));
        p.knee[i] = D(10 + 48 * std::max(0.0f, std::cos(q)));
        p.shoulder[i] = D(reach - 10 * i + 8 * std::sin(q * 2 + i));
        p.elbow[i] = D(14 + 8 * i);
    }
    p.hover = 0.015f * std::abs(std::sin(t * kTurn));
    return p;
}

Pose ZombiePoses::Attack(float t) {
    Pose strike = Fierce(PoseKeys::Spined(L(32, -22, 32, 12, 96, 104, 0, 6), 40, -10));
    strike.bodyX = 0.09f;
    return PoseKeys::Sample({{0.0f, Idle(0, 0)},
                             {0.08f, Fierce(PoseKeys::Spined(L(-4, 8, 14, 16, 152, 140, 20, 30), 8, 10))},
                             {0.2f, strike},
                             {0.45f, strike},
                             {1.0f, Idle(0, 0)}},
                            t);
}

Pose ZombiePoses::Spawn(int variant, float t) {
    // Rising out of the floor: the parts still below it are hidden.
    const float lean = 10.0f + 8.0f * (variant % 3);
    const float armsUp = variant == 2 ? 175.0f : variant == 3 ? 120.0f : 160.0f;
    Pose buried = PoseKeys::Spined(L(0, 0, 10, 10, armsUp, armsUp - 15, 15, 25), lean, 20);
    buried.grounded = false;
    buried.bodyY = -0.95f;
    Pose half = PoseKeys::Spined(L(10, -5, 30, 20, armsUp - 40, armsUp - 70, 20, 30), lean + 10, 10);
    half.grounded = false;
    half.bodyY = -0.4f;
    Pose out = Idle(0, 0);
    out.grounded = false;
    for (Pose* p : {&buried, &half, &out}) p->clipToGround = true;
    const float speed = variant == 4 ? 0.75f : 0.85f;
    return PoseKeys::Sample({{0.0f, buried}, {speed * 0.55f, half}, {speed, out}, {1.0f, out}}, t);
}

Pose ZombiePoses::Down(float t) {
    Pose lying = PoseKeys::Spined(L(5, -5, 10, 25, 170, 160, 10, 20), 0, -20);
    lying.bodyTilt = D(90);
    Pose rising = PoseKeys::Spined(L(90, 60, 110, 100, 60, 40, 30, 30), 50, -10);
    rising.bodyTilt = D(30);
    Pose tipping = PoseKeys::Spined(L(-10, 10, 20, 30, 130, 120, 20, 20), 10);
    tipping.bodyTilt = D(40);
    return PoseKeys::Sample(
        {{0.0f, Idle(0, 0)}, {0.18f, tipping}, {0.32f, lying}, {0.7f, lying}, {0.86f, rising}, {1.0f, Idle(0, 0)}}, t);
}

Pose ZombiePoses::Fall(float t) {
    const float w = std::sin(t * kTurn * 2);
    Pose p = PoseKeys::Spined(L(20 + 10 * w, -15 - 10 * w, 40, 30, 150 + 20 * w, 135 - 20 * w, 25, 35), 10, 15);
    p.grounded = false;
    return p;
}

Pose ZombiePoses::StepUp(float t) {
    return PoseKeys::Sample({{0.0f, PoseKeys::Spined(L(75, 0, 95, 12, 115, 105, 10, 20), 32, 10)},
                             {0.5f, PoseKeys::Spined(L(35, 45, 40, 85, 95, 85, 15, 20), 30, 10)},
                             {1.0f, Idle(0, 0)}},
                            t);
}

Pose ZombiePoses::Damage(float t) {
    Pose hit = PoseKeys::Spined(L(-8, 10, 15, 20, 35, 20, 30, 40), -8, -28);
    hit.bodyX = -0.05f;
    hit.hurtGlow = 1.0f;
    hit.face = Face::Hurt;
    return PoseKeys::Sample({{0.0f, hit}, {0.55f, PoseKeys::Spined(L(0, 2, 12, 14, 60, 50, 15, 20), 14, 6)}, {1.0f, Idle(0, 0)}}, t);
}

Pose ZombiePoses::Kneel(float t, bool dropping) {
    const float b = std::sin(t * kTurn);
    Pose kneel = PoseKeys::Spined(L(12, 4, 105, 100, 18 + 6 * b, 10 - 4 * b, 10, 14), 30 + 5 * b, 30 + 8 * b);
    kneel.face = Face::Hurt;
    if (!dropping) return kneel;
    return PoseKeys::Sample({{0.0f, Damage(0.1f)}, {1.0f, kneel}}, t);
}

// Up from the kneel of a finishing window that closed unused.
Pose ZombiePoses::Rise(float t) {
    return PoseKeys::Sample({{0.0f, Kneel(0, false)}, {0.6f, PoseKeys::Spined(L(40, 10, 60, 30, 50, 40, 15, 20), 30, 12)}, {1.0f, Idle(0, 0)}},
                            t);
}

Pose ZombiePoses::Death(float t) {
    Pose down = PoseKeys::Spined(L(12, -4, 18, 32, 150, 130, 20, 30), 0, 10);
    down.bodyTilt = D(-90);
    down.face = Face::Dead;
    return PoseKeys::Sample({{0.0f, Damage(0)}, {0.5f, down}, {1.0f, down}}, t);
}
