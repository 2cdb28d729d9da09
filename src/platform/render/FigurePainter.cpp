/*
 * Draws a posed figure as flat, ink-outlined shapes in a draw list. The constructor fixes the
 * scale, outline width and fog depth; Paint then takes a skeleton, sorts the body parts from far
 * to near and draws each one over those before it. Joints stay in model space, where x is forward,
 * y up and z sideways, until At projects them to target pixels, whose y runs down. The part
 * methods read the skeleton through k_, so they work only once Paint has set it. Most colours go
 * through Shade, which applies tone, hurt glow and fog.
 */
#include "platform/render/FigurePainter.hpp"

#include "platform/render/CameraView.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Path.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rt {

namespace {
constexpr float kPi = glm::pi<float>();
constexpr Color kMetal{0.24f, 0.25f, 0.29f, 1.0f};
constexpr Color kSteel{0.62f, 0.64f, 0.7f, 1.0f};
constexpr Color kWood{0.5f, 0.32f, 0.18f, 1.0f};
constexpr Color kFlash{1.0f, 0.93f, 0.55f, 1.0f};

Color Tone(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Toward(Color c, Color to, float t) {
    return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a};
}
// Two joints can project to the same pixel when a limb points at the camera; the fixed direction
// then avoids a division by zero.
glm::vec2 Unit(glm::vec2 v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec2(1, 0);
}
}  // namespace

FigurePainter::FigurePainter(DrawList& list, const CameraView& view, const glm::mat4& modelToWorld,
                             const FigureLook& look, const Pose& pose)
    : list_(list), view_(view), toWorld_(modelToWorld), look_(look), pose_(pose) {
    glm::vec3 unit = glm::vec3(toWorld_ * glm::vec4(0, 1, 0, 0));
    pixelsPerModelUnit_ = glm::length(unit) * view.pixelsPerUnit();
    // The floor of 1.2 pixels keeps the edge visible on small or distant figures.
    outline_ = std::max(1.2f, Px(0.018f));
    // One depth, taken at the model's origin, fogs the whole figure, so its parts do not differ in
    // haze.
    depth_ = view.Depth(glm::vec3(toWorld_[3]));
}

glm::vec2 FigurePainter::At(const glm::vec3& model) const {
    return view_.WorldToTarget(glm::vec3(toWorld_ * glm::vec4(model, 1.0f)));
}

float FigurePainter::Depth(const glm::vec3& model) const {
    return view_.Depth(glm::vec3(toWorld_ * glm::vec4(model, 1.0f)));
}

// The order matters: the glow goes over the toned colour, and fog comes last so that a hurt figure
// still fades with distance. At full glow a red channel of 0.2 becomes 0.2 + 0.8 * 0.65 = 0.72.
// Tone and glow leave alpha as it was.
Color FigurePainter::Shade(Color c, float tone) const {
    c = Tone(c, tone);
    if (pose_.hurtGlow > 0.0f) c = Toward(c, {1.0f, 0.92f, 0.9f, 1.0f}, 0.65f * pose_.hurtGlow);
    return view_.Fog(c, depth_);
}

// The wider ink shape goes down first and the fill covers its middle, leaving a rim as wide as
// outline_. The radius is multiplied by the look's build here, so callers pass it without build.
// The fill must already be shaded; only the ink is shaded here.
void FigurePainter::Capsule(const glm::vec3& a, const glm::vec3& b, float radius, Color fill) {
    glm::vec2 pa = At(a), pb = At(b);
    float r = Px(radius * look_.build);
    list_.FillCapsule(pa, pb, r + outline_, Shade(look_.ink));
    list_.FillCapsule(pa, pb, r, fill);
}

void FigurePainter::Ball(const glm::vec3& at, float radius, Color fill) {
    glm::vec2 p = At(at);
    float r = Px(radius * look_.build);
    list_.FillCircle(p, r + outline_, Shade(look_.ink));
    list_.FillCircle(p, r, fill);
}

// The skeleton is kept by address, not copied, and has to live until this call ends.
void FigurePainter::Paint(const Skeleton& k) {
    k_ = &k;
    if (pose_.grounded && !pose_.clipToGround) Shadow();
    if (pose_.clipToGround) {
        // Rising out of the floor: a hole in it, and nothing drawn below it.
        glm::vec2 ground = At({0, 0, 0});
        // Squashes a circle to 0.22 of its height and moves it to the ground point, giving a flat
        // ellipse. It is drawn before the clip is pushed, or its lower half would be cut away.
        list_.PushTransform(glm::mat3(1, 0, 0, 0, 0.22f, 0, ground.x, ground.y, 1));
        list_.FillCircle({0, 0}, Px(0.3f), Shade({0.08f, 0.06f, 0.06f, 0.85f}));
        list_.PopTransform();
        list_.PushClipRect({{-1e6f, -1e6f}, {1e6f, ground.y}});
    }
    const float torsoDepth = Depth((k.pelvis + k.chest) * 0.5f);
    std::vector<std::pair<float, Part>> parts;
    auto legDepth = [&](int i) { return Depth((k.hip[i] + k.knee[i] + k.ankle[i]) / 3.0f); };
    // Small offsets settle near ties. With all depths equal, the torso is drawn first, then the
    // belly (5e-5 nearer), the arms (1e-4) and the head (2e-4), so hands held against the body do
    // not sink into it.
    auto armDepth = [&](int i) { return Depth((k.shoulder[i] + k.elbow[i] + k.hand[i]) / 3.0f) - 1e-4f; };
    parts.push_back({legDepth(0), Part::LegLeft});
    parts.push_back({legDepth(1), Part::LegRight});
    parts.push_back({armDepth(0), Part::ArmLeft});
    parts.push_back({armDepth(1), Part::ArmRight});
    parts.push_back({torsoDepth, Part::Torso});
    // A swollen belly sticks out over the thighs, under the near arm.
    if (look_.belly > 0.0f) parts.push_back({std::min(legDepth(0), legDepth(1)) - 5e-5f, Part::Belly});
    parts.push_back({Depth(k.head) - 2e-4f, Part::Head});
    // Greater depth is further away and goes first. The stable sort keeps equal depths in the
    // order they were added, so overlapping legs do not swap between frames.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, part] : parts) {
        // Limbs clearly behind the torso are darkened to set them apart from the near ones. The
        // margin of 1e-3 is larger than the tie offsets, so those cannot change the tone.
        const float tone = depth > torsoDepth + 1e-3f ? 0.8f : 1.0f;
        switch (part) {
            case Part::LegLeft: Leg(0, tone); break;
            case Part::LegRight: Leg(1, tone); break;
            case Part::ArmLeft: Arm(0, tone); break;
            case Part::ArmRight: Arm(1, tone); break;
            case Part::Torso: Torso(); break;
            case Part::Belly: Belly(); break;
            case Part::Head: Head(); break;
        }
    }
    // Must match the push above, or the clip would stay on for whatever is drawn next.
    if (pose_.clipToGround) list_.PopClipRect();
}

// Lies at height zero under the pelvis, so it follows a body that leans or lunges away from the
// origin. The black skips Shade, so neither fog nor hurt glow tints it.
void FigurePainter::Shadow() {
    glm::vec2 ground = At({k_->pelvis.x, 0, 0});
    list_.PushTransform(glm::mat3(1, 0, 0, 0, 0.2f, 0, ground.x, ground.y, 1));
    list_.FillCircle({0, 0}, Px(0.26f * look_.build), {0, 0, 0, 0.28f});
    list_.PopTransform();
}

void FigurePainter::Leg(int i, float tone) {
    Capsule(k_->hip[i], k_->knee[i], 0.058f, Shade(look_.bottom, tone));
    Capsule(k_->knee[i], k_->ankle[i], 0.048f, Shade(look_.bottom, tone));
    Capsule(k_->ankle[i], k_->toe[i], 0.036f, Shade(look_.shoes, tone));
}

void FigurePainter::Arm(int i, float tone) {
    // Only arm 0 holds the prop. It is drawn before the arm, so the forearm and hand close over
    // the grip.
    if (i == 0) HeldProp(tone);
    Capsule(k_->shoulder[i], k_->elbow[i], 0.044f, Shade(look_.top, tone));
    Capsule(k_->elbow[i], k_->hand[i], 0.038f, Shade(look_.shortSleeves ? look_.skin : look_.top, tone));
    if (look_.blades) Blade(i, tone);
    Ball(k_->hand[i], 0.036f, Shade(look_.skin, tone));
}

void FigurePainter::Blade(int i, float tone) {
    // From mid forearm to well past the hand, its edge on the side the palm faces.
    const glm::vec2 elbow = At(k_->elbow[i]), hand = At(k_->hand[i]);
    const glm::vec2 d = Unit(hand - elbow);
    glm::vec2 n(-d.y, d.x);
    const float u = Px(1.0f);
    const glm::vec2 root = (elbow + hand) * 0.5f, tip = hand + d * (0.2f * u);
    // Four corners, from the narrow root to the tip, with the third pushed a little further along
    // the arm to make a point. All of them are in screen space, so the blade keeps its full width
    // however the arm turns.
    const glm::vec2 pts[] = {root + n * (0.012f * u), tip + n * (0.03f * u), tip + d * (0.02f * u), root - n * (0.03f * u)};
    list_.FillPolygon(pts, Shade(kSteel, tone));
    list_.StrokePolyline(pts, Shade(look_.ink), std::max(1.0f, outline_ * 0.8f), true);
    list_.Line(root, tip + d * (0.01f * u), Shade(Toward(kSteel, {1, 1, 1, 1}, 0.6f), tone), std::max(1.0f, 0.008f * u));
}

void FigurePainter::Torso() {
    const Skeleton& k = *k_;
    // How much of the body's depth and of its width face the camera.
    const float unit = Px(1.0f);
    const float forward = glm::length(At(k.pelvis + glm::vec3(1, 0, 0)) - At(k.pelvis)) / unit;
    const float lateral = glm::length(At(k.pelvis + glm::vec3(0, 0, 1)) - At(k.pelvis)) / unit;
    // Half the width of an elliptical body 0.08 deep and 0.118 wide, as seen from the camera. From
    // the front, with ratios 0 and 1, it gives 0.118; from the side 0.08; halfway, with both about
    // 0.71, roughly 0.101. Build is multiplied in at the end.
    const float half = std::hypot(0.08f * forward, 0.118f * lateral) * look_.build;
    glm::vec3 waist = k.pelvis + (k.chest - k.pelvis) * 0.18f;
    glm::vec3 top = k.chest + (k.neck - k.chest) * 0.3f;
    // Capsule multiplies by build again, so it is divided out here; otherwise a build of 1.2 would
    // count as 1.44. The top is drawn second and overlaps the hips, and the belt then covers the
    // seam.
    Capsule(k.pelvis, waist, half * 0.95f / look_.build, Shade(look_.bottom));
    Capsule(waist, top, half / look_.build, Shade(look_.top));
    // A belt, and a line down the front (zip, tie, buttons) where the front shows.
    glm::vec2 a = At(waist), b = At(top);
    glm::vec2 along = Unit(b - a), across(-along.y, along.x);
    float w = Px(half) * 0.92f;
    list_.Line(a - across * w, a + across * w, Shade(Tone(look_.bottom, 0.6f)), std::max(1.5f, Px(0.025f)));
    glm::vec3 front = (waist + top) * 0.5f + glm::vec3(1, 0, 0) * (half * 0.9f);
    if (Depth(front) < Depth((waist + top) * 0.5f) + 1e-4f || forward > 0.3f) {
        glm::vec2 f0 = At(waist + glm::vec3(half * 0.85f, 0.02f, 0)), f1 = At(top + glm::vec3(half * 0.6f, -0.03f, 0));
        list_.Line(f0, f1, Shade(look_.accent), std::max(1.5f, Px(0.03f)));
    }
    if (look_.tornTop) {
        glm::vec2 c = At((waist + top) * 0.5f);
        list_.FillCircle(c + across * (w * 0.3f), Px(0.03f), Shade(Tone(look_.skin, 0.75f)));
    }
}

void FigurePainter::Belly() {
    // Round and low on the front, the shirt split over it and the skin blistered.
    const Skeleton& k = *k_;
    // Grows with the belly value: at build 1, a belly of 0.5 gives 0.106 and a belly of 1 gives
    // 0.136. Build is already included, so the circles are drawn directly and not through Ball,
    // which would apply it twice.
    const float r = 0.085f * (0.9f + 0.7f * look_.belly) * look_.build;
    const glm::vec3 at = k.pelvis + (k.chest - k.pelvis) * 0.42f + glm::vec3(0.05f + 0.05f * look_.belly, 0, 0) * look_.build;
    const glm::vec2 c = At(at);
    const float rp = Px(r);
    list_.FillCircle(c, rp + outline_, Shade(look_.ink));
    list_.FillCircle(c, rp, Shade(look_.top));
    const glm::vec2 front = At(at + glm::vec3(r * 0.4f, -r * 0.12f, 0)) - c;
    list_.FillCircle(c + front, rp * 0.62f, Shade(Toward(look_.skin, look_.accent, 0.15f)));
    // Offsets are fractions of the belly's radius. The furthest spot lies 0.42 out and is 0.11 in
    // radius, so it ends at 0.53, inside the skin patch of 0.62.
    for (const glm::vec2 spot : {glm::vec2(0.25f, -0.2f), glm::vec2(-0.2f, 0.25f), glm::vec2(0.1f, 0.4f), glm::vec2(-0.3f, -0.3f)})
        list_.FillCircle(c + front + spot * rp, rp * 0.11f, Shade(look_.accent));
}

void FigurePainter::Head() {
    const Skeleton& k = *k_;
    const float r = Skeleton::kHeadRadius;
    const glm::vec2 c = At(k.head);
    const float rp = Px(r);
    const glm::vec2 toFront = At(k.head + glm::vec3(r, 0, 0)) - c;
    // Near 0 when the head is seen from straight ahead or behind, and 1 in full profile. It blends
    // the hair and brim between those views.
    const float sideness = std::clamp(std::abs(toFront.x) / rp, 0.0f, 1.0f);
    // A profile counts as facing the camera even when the front point is slightly further away
    // than the centre, so a head seen from the side keeps its face.
    const bool facesCamera = Depth(k.head + glm::vec3(r, 0, 0)) < Depth(k.head) - 1e-5f || sideness > 0.5f;
    const float dir = toFront.x >= 0.0f ? 1.0f : -1.0f;

    // Hanging hair goes first so that the head covers its upper end.
    if (look_.hairStyle == HairStyle::Long || look_.hairStyle == HairStyle::Ponytail) {
        glm::vec3 back = k.head + glm::vec3(-r * 0.55f, -r * 0.2f, 0);
        glm::vec3 end = back + glm::vec3(-0.02f, look_.hairStyle == HairStyle::Long ? -0.16f : -0.1f, 0);
        Capsule(back, end, look_.hairStyle == HairStyle::Long ? 0.07f : 0.035f, Shade(look_.hair));
    }
    list_.FillCircle(c, rp + outline_, Shade(look_.ink));
    const bool bald = look_.hairStyle == HairStyle::Bald;
    // A head seen from behind is all hair, or all mask, and needs no face. A bald one carries on
    // to get its skin, and the later depth tests drop the features.
    if (!facesCamera && !bald) {
        list_.FillCircle(c, rp, Shade(look_.hair));
        return;
    }
    list_.FillCircle(c, rp, Shade(look_.mask ? look_.hair : look_.skin));
    if (look_.mask) return Features(r);
    if (look_.skinPatch) list_.FillCircle(c + glm::vec2(-dir * rp * 0.3f, -rp * 0.35f), rp * 0.28f, Shade(Tone(look_.skin, 0.82f)));
    Hair(c, rp, sideness, facesCamera, dir);
    Features(r);
}

void FigurePainter::Hair(glm::vec2 c, float rp, float sideness, bool facesCamera, float dir) {
    if (!facesCamera) return;
    const float deg = kPi / 180.0f;
    // Angles start at the facing direction and rise over the crown. From the front the hair spans
    // 20 to 160 degrees, evenly over the top; in profile it spans 58 to 215, which frees the face
    // and reaches down the back of the head.
    float from = (20.0f + 38.0f * sideness) * deg, to = (160.0f + 55.0f * sideness) * deg;
    if (look_.hairStyle == HairStyle::Bald) {
        from = (120.0f + 40.0f * sideness) * deg;
        to = (200.0f + 20.0f * sideness) * deg;
    }
    std::vector<glm::vec2> cap;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / steps;
        float x = std::cos(a) * dir;  // mirrored when facing left
        cap.push_back(c + rp * glm::vec2(x, -std::sin(a)));
    }
    const bool cap_ = look_.hairStyle == HairStyle::Cap;
    // The arc's ends are joined by a straight edge, which forms the hairline. Mirroring reverses
    // the winding, which FillPolygon accepts.
    list_.FillPolygon(cap, Shade(cap_ ? look_.accent : look_.hair));
    if (cap_) {  // the brim
        // Starts at the front end of the arc. Its forward length scales with sideness, so from the
        // front it shrinks to a short stub.
        glm::vec2 brim0 = c + rp * glm::vec2(dir * std::cos(from), -std::sin(from));
        list_.Line(brim0, brim0 + glm::vec2(dir * rp * 0.55f * sideness, rp * 0.05f), Shade(Tone(look_.accent, 0.7f)),
                   std::max(2.0f, rp * 0.16f));
    }
}

void FigurePainter::Features(float r) {
    const Skeleton& k = *k_;
    const float headDepth = Depth(k.head);
    // Sizes the eyes, the mouth and the mask's slit alike, so a larger eyeSize enlarges all three.
    // The minimum keeps a small face readable.
    const float dot = std::max(1.3f, Px(r * look_.eyeSize));
    const Color eye = Shade(look_.eyes);
    // The slit goes under the eyes. At 3.2 dots it is wider than a rimmed eye, which spans 2.8.
    if (look_.mask) MaskSlit(r, dot * 3.2f);
    for (float side : {-1.0f, 1.0f}) {
        glm::vec3 at = k.head + glm::vec3(r * 0.72f, r * 0.12f, side * r * 0.4f);
        // An eye beyond the head's centre is on the hidden side; in profile this leaves just the
        // near one.
        if (Depth(at) > headDepth) continue;
        glm::vec2 p = At(at);
        switch (pose_.face) {
            case Face::Dead:
                list_.Line(p - glm::vec2(dot), p + glm::vec2(dot), Shade(look_.ink), dot * 0.6f);
                list_.Line(p + glm::vec2(-dot, dot), p + glm::vec2(dot, -dot), Shade(look_.ink), dot * 0.6f);
                break;
            case Face::Hurt: list_.Line(p - glm::vec2(dot, 0), p + glm::vec2(dot, 0), Shade(look_.ink), dot * 0.7f); break;
            default:
                if (look_.eyeRim.a > 0.0f) list_.FillCircle(p, dot * 1.4f, Shade(look_.eyeRim));
                list_.FillCircle(p, dot, eye);
                break;
        }
    }
    glm::vec3 mouthAt = k.head + glm::vec3(r * 0.8f, -r * 0.42f, 0);
    if (Depth(mouthAt) <= headDepth + 1e-4f) {
        glm::vec2 m = At(mouthAt);
        const bool open = pose_.face == Face::Fierce || pose_.face == Face::Hurt || look_.mouthOpen;
        if (open) list_.FillCircle(m, dot * (pose_.face == Face::Fierce ? 1.5f : 1.0f), Shade({0.25f, 0.06f, 0.08f, 1}));
        else list_.Line(m - glm::vec2(dot, 0), m + glm::vec2(dot * 0.6f, 0), Shade(look_.ink), dot * 0.5f);
    }
}

void FigurePainter::MaskSlit(float r, float width) {
    // Round the front of the head at the eyes' height, where it faces the camera.
    const Skeleton& k = *k_;
    const float headDepth = Depth(k.head);
    // Nine points, j from 0 to 8, run from -100 to 100 degrees around the head, with 0 straight
    // ahead.
    const auto around = [&](int j) {
        const float a = (-100.0f + 25.0f * static_cast<float>(j)) * kPi / 180.0f;
        return k.head + glm::vec3(r * 0.9f * std::cos(a), r * 0.12f, r * 0.9f * std::sin(a));
    };
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 from = around(i), to = around(i + 1);
        // Both ends must be on the near half, so the slit stops at the head's edge instead of
        // showing through from the far side.
        if (Depth(from) <= headDepth && Depth(to) <= headDepth) list_.Line(At(from), At(to), Shade(look_.skin), width);
    }
}

// The flash value scales the size, not the alpha, so the burst shrinks as it dies. Its colours
// skip Shade and stay bright in fog. Halo, star and white core are stacked in that order.
void FigurePainter::MuzzleFlash(glm::vec2 tip, glm::vec2 along, float size) {
    const float u = Px(1.0f) * size * pose_.flash;
    const glm::vec2 c = tip + along * (0.07f * u);
    list_.FillCircle(c, 0.16f * u, {1.0f, 0.8f, 0.3f, 0.25f});
    list_.FillPolygon(Path::Star(c, 0.12f * u, 0.045f * u, 7), {kFlash.r, kFlash.g, kFlash.b, 0.95f});
    list_.FillCircle(c, 0.035f * u, {1, 1, 1, 1});
}

void FigurePainter::HeldProp(float tone) {
    if (pose_.prop == Prop::None) return;
    const int i = 0;
    const Skeleton& k = *k_;
    glm::vec2 hand = At(k.hand[i]);
    glm::vec2 d = Unit(hand - At(k.elbow[i]));
    glm::vec2 n(-d.y, d.x);
    // Target y runs down, so up is negative. An arm pointing right gives (0, 1), which is flipped;
    // one pointing left gives (0, -1), which stays.
    if (n.y > 0) n = -n;  // "up" of the held thing points up on the screen
    const float u = Px(1.0f);
    // Begins at the middle of the rear edge and runs along the arm. The width is measured to each
    // side, so 0.026 makes a bar 0.052 across.
    auto quad = [&](glm::vec2 from, float length, float width, Color fill) {
        glm::vec2 pts[] = {from - n * width, from + d * length - n * width, from + d * length + n * width, from + n * width};
        list_.FillPolygon(pts, fill);
        list_.StrokePolyline(pts, Shade(look_.ink), std::max(1.0f, outline_ * 0.8f), true);
    };
    switch (pose_.prop) {
        case Prop::Pistol: {
            quad(hand - d * (0.02f * u) + n * (0.02f * u), 0.17f * u, 0.026f * u, Shade(kMetal, tone));
            if (pose_.flash > 0.0f) MuzzleFlash(hand + d * (0.17f * u) + n * (0.02f * u), d, 1.0f);
            break;
        }
        case Prop::Rifle: {
            // The stock ends level with the hand, where the barrel begins, so the two pieces meet.
            quad(hand - d * (0.14f * u) + n * (0.015f * u), 0.14f * u, 0.03f * u, Shade(kWood, tone));
            quad(hand + n * (0.02f * u), 0.3f * u, 0.024f * u, Shade(kMetal, tone));
            if (pose_.flash > 0.0f) MuzzleFlash(hand + d * (0.3f * u) + n * (0.02f * u), d, 1.3f);
            break;
        }
        case Prop::Hammer: {
            glm::vec2 head = hand + d * (0.34f * u);
            if (pose_.swingTrail > 0.0f) {
                glm::vec2 pivot = At(k.shoulder[i]);
                float radius = glm::length(head - pivot);
                float a = std::atan2(head.y - pivot.y, head.x - pivot.x);
                // The trail covers 0.9 radians behind the hammer's head, about 52 degrees, on the
                // upper side. The sign follows the facing, because a downward swing turns the
                // opposite way on the screen when it goes left.
                float sweep = -0.9f * (d.x >= 0 ? 1.0f : -1.0f);
                list_.StrokeArc(pivot, radius, a + sweep, a, {1, 1, 1, 0.45f * pose_.swingTrail}, 0.1f * u);
            }
            list_.FillCapsule(hand - d * (0.05f * u), head, 0.022f * u + outline_, Shade(look_.ink));
            list_.FillCapsule(hand - d * (0.05f * u), head, 0.022f * u, Shade(kWood, tone));
            // The head reaches 0.09 below the handle's line and 0.07 above it, so the striking
            // side is the longer one.
            glm::vec2 pts[] = {head - d * (0.04f * u) - n * (0.09f * u), head + d * (0.045f * u) - n * (0.09f * u),
                               head + d * (0.045f * u) + n * (0.07f * u), head - d * (0.04f * u) + n * (0.07f * u)};
            list_.FillPolygon(pts, Shade(kSteel, tone));
            list_.StrokePolyline(pts, Shade(look_.ink), outline_, true);
            break;
        }
        case Prop::None: break;
    }
}

}  // namespace rt
