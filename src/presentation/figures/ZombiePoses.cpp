#include "presentation/figures/ZombiePoses.hpp"

#include <algorithm>
#include <array>
#include <cmath>

using rt::Face;
using rt::Pose;
using rt::PoseKeys;

namespace {
Pose Fierce(Pose p) {
    p.face = Face::Fierce;
    return p;
}

Pose Airborne(Pose p) {
    p.grounded = false;
    return p;
}

Pose Ahead(Pose p, float x, float y = 0.0f) {
    p.bodyX = x;
    p.bodyY = y;
    return p;
}

// A kind's stance at rest and its gait, in degrees (limbs from straight down, the spine and the
// neck from straight up, forward positive).
struct Build {
    float spine, neck;
    float hip, knee;            // both legs; the second leg a little behind
    float shoulder0, shoulder1;  // arms at rest
    float elbow;
    float breath;               // how far the spine and arms heave with each breath
    float lean, reach, swing;   // moving: spine, arms forward, how far the arms swing
    float stride, lift, bob;    // moving: leg swing, knee lift, bounce of the body
    float limp;                 // share of the stride the second leg loses
};

constexpr std::array<Build, 6> kBuilds{{
    // spine neck hip knee sh0  sh1  elb breath lean reach swing stride lift bob  limp
    {22, 14, 5, 13, 76, 66, 14, 3, 26, 88, 8, 26, 48, 0.015f, 0.35f},   // shambler: arms reaching
    {38, -8, 12, 28, 20, -15, 50, 4, 52, 10, 55, 38, 80, 0.03f, 0.0f},   // runner: far forward, pumping
    {46, -22, 62, 118, 38, 28, 30, 5, 40, 60, 20, 30, 70, 0.0f, 0.0f},  // jumper: crouched to spring
    {24, 8, 8, 22, 118, 96, 62, 4, 30, 110, 10, 24, 50, 0.015f, 0.1f},  // cutter: blades held up
    {-8, 22, 6, 10, 34, 24, 22, 2, -4, 40, 14, 12, 22, 0.008f, 0.0f},   // bomber: belly first
    {16, 28, 6, 16, 18, 10, 26, 3, 20, 30, 16, 22, 40, 0.02f, 0.0f},    // brute: arms hanging heavy
}};
}  // namespace

std::optional<Pose> ZombiePoses::Find(const rt::ClipName& clip, float t, rt::Prop) const {
    const std::string& s = clip.stem;
    if (s == "idle") return Idle(clip.number, t);
    if (s == "run" || s == "walk" || s == "walk_back") return Move(clip.number, t);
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

Pose ZombiePoses::Stance(float t) const {
    const Build& b = kBuilds[static_cast<int>(style_)];
    const float w = std::sin(t * kTurn);
    Pose p = PoseKeys::Spined(L(b.hip, -b.hip, b.knee, b.knee + 2, b.shoulder0 + b.breath * 1.6f * w,
                                b.shoulder1 - b.breath * 1.3f * w, b.elbow, b.elbow + 8),
                              b.spine + b.breath * w, b.neck);
    p.hover = -0.006f * (1 + w);
    if (style_ == Style::Bomber) p.bodyX = 0.012f * w;  // the belly sways it
    return p;
}

Pose ZombiePoses::Idle(int variant, float t) const {
    Pose p = Stance(t);
    if (variant == 1) {  // arms dropped
        p.shoulder[0] -= D(28);
        p.shoulder[1] -= D(24);
    }
    if (variant == 2) p.neck = D(14 + 22 * std::sin(t * kTurn * 0.5f));  // the head lolls
    return p;
}

Pose ZombiePoses::Move(int variant, float t) const {
    if (style_ == Style::Jumper) return Hop(t);
    const Build& b = kBuilds[static_cast<int>(style_)];
    const float lean = b.lean + 8.0f * variant;
    Pose p = PoseKeys::Spined({}, lean, b.neck * 0.5f + 6 * std::sin(t * kTurn * 2));
    for (int i = 0; i < 2; ++i) {
        const float q = t * kTurn + i * kPi;
        const float stride = b.stride * (i == 0 ? 1.0f : 1.0f - b.limp);
        p.hip[i] = D(4 + stride * std::sin(q));
        p.knee[i] = D(10 + b.lift * std::max(0.0f, std::cos(q)));
        // Arms swing against the legs; reaching arms only wobble.
        p.shoulder[i] = D(b.reach - 10 * i - b.swing * std::sin(q) + 6 * std::sin(q * 2 + i));
        p.elbow[i] = D(b.elbow + 8 * i);
    }
    if (style_ == Style::Bomber) p.spine += D(6 * std::sin(t * kTurn));  // a waddle
    p.hover = b.bob * std::abs(std::sin(t * kTurn));
    return p;
}

// The jumper gets about in low bounds: crouch, spring, tuck, land.
Pose ZombiePoses::Hop(float t) const {
    Pose crouch = Stance(0);
    Pose spring = PoseKeys::Spined(L(-10, -20, 20, 30, 100, 90, 20, 30), 40, -10);
    Pose tuck = Airborne(Ahead(PoseKeys::Spined(L(70, 60, 110, 120, 70, 60, 30, 30), 35, -15), 0.0f, 0.12f));
    return PoseKeys::Sample({{0.0f, crouch}, {0.25f, spring}, {0.5f, tuck}, {0.75f, spring}, {1.0f, crouch}}, t);
}

Pose ZombiePoses::Attack(float t) const {
    switch (style_) {
        case Style::Runner: return Charge(t);
        case Style::Jumper: return Lunge(t);
        case Style::Cutter: return Slash(t);
        case Style::Bomber: return Swell(t);
        case Style::Brute: return Smash(t);
        case Style::Shambler: break;
    }
    return Swipe(t);
}

// Arms up and clawing down at whatever is in front.
Pose ZombiePoses::Swipe(float t) const {
    Pose strike = Ahead(Fierce(PoseKeys::Spined(L(32, -22, 32, 12, 96, 104, 0, 6), 40, -10)), 0.09f);
    return PoseKeys::Sample({{0.0f, Stance(0)},
                             {0.08f, Fierce(PoseKeys::Spined(L(-4, 8, 14, 16, 152, 140, 20, 30), 8, 10))},
                             {0.2f, strike},
                             {0.45f, strike},
                             {1.0f, Stance(0)}},
                            t);
}

// Head down, shoulder first, arms thrown forward at the end of the run.
Pose ZombiePoses::Charge(float t) const {
    Pose gather = Fierce(PoseKeys::Spined(L(-10, 20, 40, 20, -40, -30, 40, 40), 28, 6));
    Pose hit = Ahead(Fierce(PoseKeys::Spined(L(50, -35, 30, 10, 110, 96, 6, 10), 58, -20)), 0.16f);
    return PoseKeys::Sample({{0.0f, Stance(0)}, {0.06f, gather}, {0.15f, hit}, {0.4f, hit}, {1.0f, Stance(0)}}, t);
}

// Down on its haunches, then a leap at the target, landing arms first.
Pose ZombiePoses::Lunge(float t) const {
    Pose coil = PoseKeys::Spined(L(80, 70, 135, 130, 10, 0, 30, 30), 55, -25);
    Pose flight = Airborne(Ahead(Fierce(PoseKeys::Spined(L(60, 15, 95, 40, 150, 140, 10, 20), 55, -20)), 0.2f, 0.32f));
    Pose land = Ahead(Fierce(PoseKeys::Spined(L(70, 40, 120, 90, 100, 80, 10, 20), 55, -15)), 0.28f);
    return PoseKeys::Sample({{0.0f, Stance(0)}, {0.12f, coil}, {0.26f, flight}, {0.4f, land}, {0.7f, land}, {1.0f, Stance(0)}},
                            t);
}

// A hop off the floor with both blades raised, and a cross cut coming down through the target.
Pose ZombiePoses::Slash(float t) const {
    Pose raise = Airborne(Ahead(Fierce(PoseKeys::Spined(L(30, -10, 60, 40, 175, 160, 30, 40), 6, 10)), 0.04f, 0.1f));
    Pose cut = Ahead(Fierce(PoseKeys::Spined(L(40, -25, 40, 15, 60, 100, 0, 10), 42, -12)), 0.12f);
    Pose back = Ahead(Fierce(PoseKeys::Spined(L(40, -25, 40, 15, 120, 30, 10, 0), 38, -8)), 0.12f);
    return PoseKeys::Sample({{0.0f, raise}, {0.1f, cut}, {0.26f, back}, {0.5f, back}, {1.0f, Stance(0)}}, t);
}

// Rearing back with the arms thrown wide, swelling pale, then lurching in to hug the target.
Pose ZombiePoses::Swell(float t) const {
    Pose rear = Fierce(PoseKeys::Spined(L(-6, 6, 12, 14, -35, -25, 20, 30), -18, -10));
    rear.hurtGlow = 0.5f;
    Pose lurch = Ahead(Fierce(PoseKeys::Spined(L(28, -20, 26, 10, 92, 84, 30, 40), 26, 0)), 0.1f);
    lurch.hurtGlow = 1.0f;
    Pose hold = lurch;
    hold.hurtGlow = 0.3f;
    return PoseKeys::Sample({{0.0f, Stance(0)}, {0.1f, rear}, {0.2f, lurch}, {0.5f, hold}, {1.0f, Stance(0)}}, t);
}

// Both fists over the head and down on the target.
Pose ZombiePoses::Smash(float t) const {
    Pose overhead = Fierce(PoseKeys::Spined(L(-6, 10, 16, 18, 178, 170, 20, 24), -10, 14));
    Pose slam = Ahead(Fierce(PoseKeys::Spined(L(38, -20, 50, 24, 70, 62, 4, 8), 48, -14)), 0.07f);
    return PoseKeys::Sample({{0.0f, Stance(0)}, {0.07f, overhead}, {0.15f, slam}, {0.45f, slam}, {1.0f, Stance(0)}}, t);
}

Pose ZombiePoses::Spawn(int variant, float t) const {
    // Rising out of the floor: the parts still below it are hidden.
    const float lean = 10.0f + 8.0f * (variant % 3);
    const float armsUp = variant == 2 ? 175.0f : variant == 3 ? 120.0f : 160.0f;
    Pose buried = PoseKeys::Spined(L(0, 0, 10, 10, armsUp, armsUp - 15, 15, 25), lean, 20);
    buried.grounded = false;
    buried.bodyY = -0.95f;
    Pose half = PoseKeys::Spined(L(10, -5, 30, 20, armsUp - 40, armsUp - 70, 20, 30), lean + 10, 10);
    half.grounded = false;
    half.bodyY = -0.4f;
    Pose out = Airborne(Stance(0));
    for (Pose* p : {&buried, &half, &out}) p->clipToGround = true;
    const float speed = variant == 4 ? 0.75f : 0.85f;
    return PoseKeys::Sample({{0.0f, buried}, {speed * 0.55f, half}, {speed, out}, {1.0f, out}}, t);
}

Pose ZombiePoses::Down(float t) const {
    Pose lying = PoseKeys::Spined(L(5, -5, 10, 25, 170, 160, 10, 20), 0, -20);
    lying.bodyTilt = D(90);
    Pose rising = PoseKeys::Spined(L(90, 60, 110, 100, 60, 40, 30, 30), 50, -10);
    rising.bodyTilt = D(30);
    Pose tipping = PoseKeys::Spined(L(-10, 10, 20, 30, 130, 120, 20, 20), 10);
    tipping.bodyTilt = D(40);
    return PoseKeys::Sample(
        {{0.0f, Stance(0)}, {0.18f, tipping}, {0.32f, lying}, {0.7f, lying}, {0.86f, rising}, {1.0f, Stance(0)}}, t);
}

Pose ZombiePoses::Fall(float t) {
    const float w = std::sin(t * kTurn * 2);
    return Airborne(PoseKeys::Spined(L(20 + 10 * w, -15 - 10 * w, 40, 30, 150 + 20 * w, 135 - 20 * w, 25, 35), 10, 15));
}

Pose ZombiePoses::StepUp(float t) const {
    return PoseKeys::Sample({{0.0f, PoseKeys::Spined(L(75, 0, 95, 12, 115, 105, 10, 20), 32, 10)},
                             {0.5f, PoseKeys::Spined(L(35, 45, 40, 85, 95, 85, 15, 20), 30, 10)},
                             {1.0f, Stance(0)}},
                            t);
}

Pose ZombiePoses::Damage(float t) const {
    Pose hit = Ahead(PoseKeys::Spined(L(-8, 10, 15, 20, 35, 20, 30, 40), -8, -28), -0.05f);
    hit.hurtGlow = 1.0f;
    hit.face = Face::Hurt;
    return PoseKeys::Sample({{0.0f, hit}, {0.55f, PoseKeys::Spined(L(0, 2, 12, 14, 60, 50, 15, 20), 14, 6)}, {1.0f, Stance(0)}}, t);
}

// Stunned on its knees, swaying, head hanging, arms limp: waiting for the blow.
Pose ZombiePoses::Kneel(float t, bool dropping) const {
    const float b = std::sin(t * kTurn);
    Pose kneel = PoseKeys::Spined(L(12, 4, 132, 126, 18 + 6 * b, 8 - 4 * b, 10, 16), 34 + 5 * b, 34 + 10 * b);
    kneel.bodyX = 0.015f * b;
    kneel.face = Face::Hurt;
    if (!dropping) return kneel;
    return PoseKeys::Sample({{0.0f, Damage(0.1f)}, {1.0f, kneel}}, t);
}

// Up from the kneel of a finishing window that closed unused.
Pose ZombiePoses::Rise(float t) const {
    return PoseKeys::Sample({{0.0f, Kneel(0, false)}, {0.6f, PoseKeys::Spined(L(40, 10, 60, 30, 50, 40, 15, 20), 30, 12)}, {1.0f, Stance(0)}},
                            t);
}

Pose ZombiePoses::Death(float t) const {
    Pose down = PoseKeys::Spined(L(12, -4, 18, 32, 150, 130, 20, 30), 0, 10);
    down.bodyTilt = D(-90);
    down.face = Face::Dead;
    return PoseKeys::Sample({{0.0f, Damage(0)}, {0.5f, down}, {1.0f, down}}, t);
}
