/*
 * Paints small icons and weapon models by name as layered vector shapes. Paint looks the name up
 * in kShapes, works out an outline width and calls the painter found with a Pen holding the draw
 * list, the tint and that width. Painters work in local units, with +y up and the origin near the
 * middle of an icon or at the grip of a weapon. Later calls cover earlier ones, so the order of
 * lines within a painter is part of the picture.
 */
#include "platform/render/ShapePainter.hpp"

#include "platform/render/DrawList.hpp"
#include "platform/render/Path.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace rt {

namespace {
// Colour channels are given as 0 to 255, but alpha is already 0 to 1.
constexpr Color Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
constexpr Color kInk = Rgb(24, 22, 30);
constexpr float kPi = glm::pi<float>();

// Each helper lays down an ink shape slightly larger than the fill and then the fill on top, which
// leaves a rim of width ink. The list is held by reference, so a Pen must not outlive it.
struct Pen {
    DrawList& list;
    Color tint;
    float ink;  // outline width in local units

    // A tint with alpha 0 means no tint. Any other tint replaces the shape's main colour outright,
    // alpha included, and is not mixed with it.
    Color Main(Color own) const { return tint.a > 0.0f ? tint : own; }
    void Poly(const std::vector<glm::vec2>& pts, Color fill) const {
        // The stroke is twice as wide as the rim because the fill then hides its inner half. With
        // ink 0.03 the stroke is 0.06 wide and 0.03 shows outside the edge. The last argument
        // closes the path.
        list.StrokePolyline(pts, kInk, ink * 2.0f, true);
        list.FillPolygon(pts, fill);
    }
    void Disc(glm::vec2 c, float r, Color fill) const {
        list.FillCircle(c, r + ink, kInk);
        list.FillCircle(c, r, fill);
    }
    void Bar(glm::vec2 a, glm::vec2 b, float r, Color fill) const {
        list.FillCapsule(a, b, r + ink, kInk);
        list.FillCapsule(a, b, r, fill);
    }
    void Box(Rect r, float radius, Color fill) const {
        // The corner radius grows with the box so the rim stays even round the corners: radius
        // 0.08 with ink 0.03 gives 0.11.
        list.FillRoundedRect({r.min - ink, r.max + ink}, radius + ink, kInk);
        list.FillRoundedRect(r, radius, fill);
    }
};

void Star(const Pen& p) {
    p.Poly(Path::Star({0, -0.02f}, 0.5f, 0.22f), p.Main(Rgb(255, 206, 48)));
    p.list.FillPolygon(Path::Star({-0.02f, 0.02f}, 0.3f, 0.12f), Rgb(255, 240, 150, 0.7f));
}

void Coin(const Pen& p) {
    Color gold = p.Main(Rgb(244, 184, 40));
    p.Disc({0, 0}, 0.45f, gold);
    p.list.StrokeCircle({0, 0}, 0.33f, Rgb(196, 130, 20), 0.05f);
    p.list.FillRoundedRect({{-0.06f, -0.2f}, {0.06f, 0.2f}}, 0.04f, Rgb(255, 236, 140));
    p.list.FillCircle({-0.17f, 0.2f}, 0.07f, Rgb(255, 250, 220, 0.8f));
}

// Samples a heart curve at 48 points, without repeating the first at the end since Poly closes the
// path. The raw curve is 32 wide and runs from y = -17 at the tip to about 12; adding 2 roughly
// centres it, and dividing by 34 fits it into one unit. For s = 1 the tip lands at -15/34, about
// -0.44, and the notch (t = 0, raw y 5) at 7/34, about 0.21.
std::vector<glm::vec2> HeartPath(float s) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 48; ++i) {
        float t = glm::two_pi<float>() * i / 48.0f;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back(glm::vec2(x, y + 2) * (s / 34.0f));
    }
    return pts;
}

void Heart(const Pen& p) {
    p.Poly(HeartPath(1.0f), p.Main(Rgb(232, 60, 76)));
    p.list.FillCircle({-0.2f, 0.16f}, 0.08f, Rgb(255, 200, 200, 0.8f));
}

void Medkit(const Pen& p) {
    p.Box({{-0.45f, -0.35f}, {0.45f, 0.3f}}, 0.08f, p.Main(Rgb(240, 240, 236)));
    p.list.FillRoundedRect({{-0.15f, 0.3f}, {0.15f, 0.42f}}, 0.04f, kInk);
    // Two bars with the same centre, (0, -0.02), make the cross; move them together.
    p.list.FillRect({{-0.07f, -0.22f}, {0.07f, 0.18f}}, Rgb(220, 50, 60));
    p.list.FillRect({{-0.2f, -0.09f}, {0.2f, 0.05f}}, Rgb(220, 50, 60));
}

void Key(const Pen& p) {
    Color brass = p.Main(Rgb(236, 190, 60));
    p.Bar({-0.1f, 0}, {0.42f, 0}, 0.06f, brass);
    p.Bar({0.3f, 0}, {0.3f, -0.16f}, 0.05f, brass);
    p.Bar({0.16f, 0}, {0.16f, -0.12f}, 0.05f, brass);
    // The bow comes after the shaft to cover its round end: the disc spans x from -0.45 to -0.05
    // and the shaft's end reaches -0.16. The hole is an ink dot, not a gap.
    p.Disc({-0.25f, 0}, 0.2f, brass);
    p.list.FillCircle({-0.25f, 0}, 0.08f, kInk);
}

void Bomb(const Pen& p) {
    p.Disc({-0.05f, -0.08f}, 0.36f, p.Main(Rgb(50, 54, 66)));
    p.Box({{0.08f, 0.2f}, {0.26f, 0.34f}}, 0.03f, Rgb(120, 120, 130));
    p.list.Line({0.2f, 0.34f}, {0.32f, 0.46f}, Rgb(200, 160, 100), 0.05f);
    p.list.FillPolygon(Path::Star({0.34f, 0.48f}, 0.12f, 0.05f, 6), Rgb(255, 200, 60));
    p.list.FillCircle({-0.17f, 0.04f}, 0.08f, Rgb(255, 255, 255, 0.35f));
}

void Mine(const Pen& p) {
    p.Box({{-0.45f, -0.2f}, {0.45f, 0.05f}}, 0.1f, p.Main(Rgb(84, 96, 70)));
    p.Box({{-0.15f, 0.05f}, {0.15f, 0.18f}}, 0.04f, Rgb(60, 66, 56));
    p.list.FillCircle({0, 0.22f}, 0.05f, Rgb(255, 60, 50));
}

void Gun(const Pen& p) {
    Color steel = p.Main(Rgb(70, 74, 88));
    p.Poly({{-0.45f, 0.05f}, {0.45f, 0.05f}, {0.45f, 0.22f}, {-0.45f, 0.22f}}, steel);
    p.Poly({{-0.35f, 0.05f}, {-0.1f, 0.05f}, {-0.18f, -0.35f}, {-0.4f, -0.35f}}, Rgb(120, 80, 50));
    p.list.FillRect({{-0.4f, 0.15f}, {0.4f, 0.18f}}, Rgb(160, 166, 180));
}

void Ammo(const Pen& p) {
    for (float x : {-0.24f, 0.0f, 0.24f}) {
        // The tint colours the cases only; the tips keep their own colour and are drawn second,
        // overlapping the top of each case.
        p.Box({{x - 0.09f, -0.4f}, {x + 0.09f, 0.1f}}, 0.02f, p.Main(Rgb(214, 160, 60)));
        p.Bar({x, 0.12f}, {x, 0.3f}, 0.085f, Rgb(180, 110, 70));
    }
}

void Gem(const Pen& p) {
    Color c = p.Main(Rgb(80, 200, 240));
    p.Poly({{0, -0.45f}, {0.42f, 0.1f}, {0.22f, 0.35f}, {-0.22f, 0.35f}, {-0.42f, 0.1f}}, c);
    p.list.FillPolygon(std::vector<glm::vec2>{{-0.22f, 0.35f}, {0.0f, 0.1f}, {0.22f, 0.35f}}, Rgb(255, 255, 255, 0.45f));
}

void Lock(const Pen& p) {
    // The shackle's rim comes from two arcs, (0.16 - 0.09) / 2 = 0.035 on each side, so it does
    // not follow the pen's outline width. The body is drawn afterwards and hides the arc ends at y
    // = 0.08 behind its top edge at 0.1.
    p.list.StrokeArc({0, 0.08f}, 0.22f, 0, kPi, kInk, 0.16f);
    p.list.StrokeArc({0, 0.08f}, 0.22f, 0, kPi, Rgb(170, 176, 190), 0.09f);
    p.Box({{-0.34f, -0.42f}, {0.34f, 0.1f}}, 0.06f, p.Main(Rgb(232, 186, 60)));
    p.list.FillCircle({0, -0.14f}, 0.07f, kInk);
    p.list.FillRect({{-0.03f, -0.3f}, {0.03f, -0.14f}}, kInk);
}

void Alert(const Pen& p) {
    p.Disc({0, 0}, 0.46f, p.Main(Rgb(255, 196, 40)));
    p.list.FillRoundedRect({{-0.07f, -0.08f}, {0.07f, 0.3f}}, 0.06f, kInk);
    p.list.FillCircle({0, -0.24f}, 0.075f, kInk);
}

void Arrow(const Pen& p) {
    // Points toward +x. The path is concave where the head meets the shaft, so it needs a
    // FillPolygon that copes with such paths, as the star and the heart do.
    p.Poly({{0.46f, 0}, {0.0f, 0.4f}, {0.0f, 0.16f}, {-0.44f, 0.16f}, {-0.44f, -0.16f}, {0.0f, -0.16f}, {0.0f, -0.4f}},
           p.Main(Rgb(120, 220, 110)));
}

void Lamp(const Pen& p) {
    // A ceiling lamp and the cone of light under it.
    const Color warm = p.Main(Rgb(255, 214, 130));
    // One colour per corner fades the light from alpha 0.22 at the lamp to 0 at y = -4. The cone
    // reaches far beyond the unit-sized area of the other icons, so bounds taken from those would
    // cut it off. Only the tint's red, green and blue are used here.
    p.list.FillPolygon(std::vector<glm::vec2>{{-0.2f, -0.05f}, {0.2f, -0.05f}, {1.6f, -4.0f}, {-1.6f, -4.0f}},
                       std::vector<Color>{{warm.r, warm.g, warm.b, 0.22f}, {warm.r, warm.g, warm.b, 0.22f},
                                          {warm.r, warm.g, warm.b, 0.0f}, {warm.r, warm.g, warm.b, 0.0f}});
    p.list.Line({0, 0.5f}, {0, 0.15f}, kInk, p.ink * 2.0f);
    p.list.FillCircle({0, -0.04f}, 0.2f, {warm.r, warm.g, warm.b, 0.35f});
    p.list.FillCircle({0, -0.02f}, 0.09f, Rgb(255, 250, 220));
    // The shade comes last to cover the bulb's upper half and the end of the cord.
    p.Poly({{-0.12f, 0.16f}, {0.12f, 0.16f}, {0.3f, -0.02f}, {-0.3f, -0.02f}}, Rgb(70, 76, 90));
}

// Weapon models: the grip at the origin, the muzzle toward +x, so a hand holds them where it
// points.
void Grip(const Pen& p, Color c) { p.Poly({{-0.07f, 0.0f}, {0.03f, 0.0f}, {-0.01f, -0.2f}, {-0.12f, -0.19f}}, c); }

void Pistol(const Pen& p) {
    Grip(p, Rgb(40, 40, 46));
    // Half a circle below the barrel, from pi to two pi, serves as the trigger guard.
    p.list.StrokeArc({0.06f, -0.01f}, 0.06f, kPi, 2.0f * kPi, kInk, 0.025f);
    p.Box({{-0.12f, 0.0f}, {0.42f, 0.13f}}, 0.02f, p.Main(Rgb(64, 68, 80)));
    p.list.FillRect({{-0.09f, 0.09f}, {0.38f, 0.11f}}, Rgb(130, 136, 150));
}

void Revolver(const Pen& p) {
    Grip(p, Rgb(150, 92, 48));
    p.Box({{0.04f, 0.05f}, {0.48f, 0.13f}}, 0.02f, p.Main(Rgb(184, 190, 204)));
    p.list.FillRect({{0.43f, 0.13f}, {0.46f, 0.18f}}, kInk);
    p.Disc({0.02f, 0.07f}, 0.1f, Rgb(150, 156, 170));
    p.list.FillCircle({0.02f, 0.07f}, 0.03f, kInk);
}

void Rifle(const Pen& p) {
    p.Poly({{-0.5f, -0.1f}, {-0.12f, 0.01f}, {-0.12f, 0.1f}, {-0.5f, 0.06f}}, Rgb(126, 80, 44));
    Grip(p, Rgb(40, 40, 46));
    p.Bar({0.16f, 0.07f}, {0.5f, 0.07f}, 0.022f, Rgb(40, 42, 50));
    p.Poly({{0.04f, 0.0f}, {0.13f, 0.0f}, {0.16f, -0.17f}, {0.07f, -0.18f}}, Rgb(40, 42, 50));
    // The body is drawn over the parts that join it: the stock ends at x = -0.12 and the barrel
    // starts at 0.16, both inside its span of -0.14 to 0.2. Shortening the box would expose those
    // ends.
    p.Box({{-0.14f, 0.0f}, {0.2f, 0.12f}}, 0.02f, p.Main(Rgb(64, 70, 60)));
    p.Box({{-0.06f, 0.15f}, {0.14f, 0.2f}}, 0.025f, Rgb(30, 30, 36));
}

void Shotgun(const Pen& p) {
    p.Poly({{-0.5f, -0.12f}, {-0.12f, 0.0f}, {-0.12f, 0.11f}, {-0.5f, 0.05f}}, Rgb(156, 98, 52));
    Grip(p, Rgb(120, 76, 40));
    p.Bar({0.06f, 0.1f}, {0.5f, 0.1f}, 0.035f, p.Main(Rgb(100, 104, 116)));
    p.Bar({0.06f, 0.03f}, {0.46f, 0.03f}, 0.03f, Rgb(70, 72, 82));
    p.Box({{-0.14f, -0.01f}, {0.08f, 0.13f}}, 0.02f, Rgb(70, 70, 78));
    p.Box({{0.16f, -0.03f}, {0.34f, 0.07f}}, 0.03f, Rgb(156, 98, 52));
}

void Flamer(const Pen& p) {
    // Here the tint goes to the tank under the gun, while the body keeps its grey.
    p.Box({{-0.34f, -0.22f}, {0.06f, -0.04f}}, 0.08f, p.Main(Rgb(204, 58, 40)));
    p.list.FillRect({{-0.3f, -0.15f}, {0.02f, -0.12f}}, Rgb(250, 200, 70));
    Grip(p, Rgb(40, 40, 46));
    p.Box({{-0.2f, 0.0f}, {0.3f, 0.12f}}, 0.03f, Rgb(84, 88, 96));
    p.Bar({0.3f, 0.06f}, {0.46f, 0.06f}, 0.035f, Rgb(50, 52, 60));
    p.list.FillCircle({0.5f, 0.06f}, 0.045f, Rgb(255, 150, 40, 0.9f));
    p.list.FillCircle({0.5f, 0.06f}, 0.02f, Rgb(255, 236, 150));
}

void Launcher(const Pen& p) {
    Grip(p, Rgb(50, 54, 40));
    p.Bar({-0.42f, 0.1f}, {0.3f, 0.1f}, 0.09f, p.Main(Rgb(96, 112, 62)));
    p.list.FillRect({{-0.38f, 0.12f}, {0.28f, 0.15f}}, Rgb(134, 152, 90));
    p.Poly({{0.3f, 0.0f}, {0.42f, 0.03f}, {0.5f, 0.1f}, {0.42f, 0.17f}, {0.3f, 0.2f}}, Rgb(70, 80, 48));
    p.Box({{-0.1f, 0.2f}, {0.02f, 0.27f}}, 0.02f, Rgb(40, 42, 36));
}

void Zapper(const Pen& p) {
    Grip(p, Rgb(36, 40, 64));
    p.Bar({0.2f, 0.065f}, {0.42f, 0.065f}, 0.02f, Rgb(150, 160, 180));
    p.Box({{-0.18f, -0.01f}, {0.2f, 0.14f}}, 0.05f, p.Main(Rgb(64, 84, 160)));
    // The coils stand slightly taller than the body and come after the barrel, so they ring it.
    for (float x : {0.24f, 0.31f, 0.38f}) p.Box({{x - 0.022f, -0.015f}, {x + 0.022f, 0.145f}}, 0.012f, Rgb(214, 160, 60));
    // The translucent glow goes under the solid tip, which would otherwise be tinted by it.
    p.list.FillCircle({0.46f, 0.065f}, 0.09f, Rgb(120, 230, 255, 0.35f));
    p.Disc({0.46f, 0.065f}, 0.05f, Rgb(176, 246, 255));
}

void Sledge(const Pen& p) {
    // The handle runs to both sides of the origin, so a hand there holds it partway along.
    p.Bar({-0.2f, 0.0f}, {0.4f, 0.0f}, 0.035f, Rgb(150, 98, 54));
    p.list.FillRect({{-0.2f, -0.03f}, {-0.06f, 0.03f}}, Rgb(70, 46, 32));
    p.Box({{0.32f, -0.22f}, {0.5f, 0.18f}}, 0.03f, p.Main(Rgb(150, 156, 170)));
    p.list.FillRect({{0.34f, 0.1f}, {0.48f, 0.14f}}, Rgb(204, 210, 220));
}

void Circle(const Pen& p) { p.Disc({0, 0}, 0.45f, p.Main(Rgb(240, 240, 240))); }

// The array size is written out: adding an entry without raising 23 does not compile. Names are
// matched exactly, including case.
const std::array<std::pair<std::string_view, void (*)(const Pen&)>, 23> kShapes{{
    {"star", Star},   {"coin", Coin}, {"heart", Heart}, {"medkit", Medkit}, {"key", Key},     {"bomb", Bomb},
    {"mine", Mine},   {"gun", Gun},   {"ammo", Ammo},   {"gem", Gem},       {"lock", Lock},   {"alert", Alert},
    {"arrow", Arrow}, {"circle", Circle}, {"lamp", Lamp},
    {"pistol", Pistol}, {"revolver", Revolver}, {"rifle", Rifle}, {"shotgun", Shotgun}, {"flamer", Flamer},
    {"launcher", Launcher}, {"zapper", Zapper}, {"sledge", Sledge},
}};

// Returns the painter for a name, or null for an unknown one. Paint and Knows both ask here, so
// they agree on which names exist.
void (*Find(std::string_view shape))(const Pen&) {
    for (const auto& [name, paint] : kShapes)
        if (name == shape) return paint;
    return nullptr;
}
}  // namespace

bool ShapePainter::Paint(DrawList& list, std::string_view shape, Color tint, float outlinePixels) {
    auto paint = Find(shape);
    if (!paint) return false;
    // A shape seen edge-on (a coin mid-spin) keeps a thin outline instead of a huge one.
    float scale = list.PixelScale();
    // Turns the outline from pixels into local units. At 100 pixels per unit, 2 pixels become
    // 0.02; at 20 they would be 0.1 and are capped at 0.06. A scale of 0 cannot be divided by, so
    // a fixed 0.02 is used.
    paint(Pen{list, tint, scale > 0.0f ? std::min(outlinePixels / scale, 0.06f) : 0.02f});
    return true;
}

bool ShapePainter::Knows(std::string_view shape) { return Find(shape) != nullptr; }

}  // namespace rt
