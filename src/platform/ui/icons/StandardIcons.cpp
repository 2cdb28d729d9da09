/*
 * Paints the built-in icons from simple shapes and registers them under the names that content
 * refers to. Painters that keep their proportions place shapes through Frame, in fractions of a
 * centred square with y pointing up; others, such as Button, Panel and Speech, stretch with the
 * whole rectangle. Within an icon the order of calls matters, as later shapes cover earlier ones.
 * Colours arrive already tinted, so painters only shade or fade them.
 */
#include "platform/ui/icons/StandardIcons.hpp"

#include "platform/render/Path.hpp"

#include "platform/ui/icons/IconPen.hpp"
#include "platform/ui/icons/IconRegistry.hpp"

#include <glm/ext/scalar_constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt::ui {

namespace {

constexpr float kPi = glm::pi<float>();

// Alpha stays as it is. Factors above 1 brighten, and the result is not clamped here: 0.9 shaded
// by 1.2 gives 1.08.
Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Multiplies the alpha rather than setting it, so a tint that is already translucent stays in
// effect.
Color Fade(const Color& c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// Points of an icon in 0..1 of the largest centred square of the rectangle.
class Frame {
public:
    // The shorter side sets the scale. A 200 by 100 rectangle gives a side of 100, starting 50 in
    // from the left edge.
    explicit Frame(const Rect& r) {
        side_ = std::min(r.width(), r.height());
        origin_ = r.center() - glm::vec2(side_ * 0.5f);
    }
    // Two arguments give a position, including the origin; the overload with one argument gives a
    // length, which is only scaled. Radii and widths need the second.
    glm::vec2 operator()(float x, float y) const { return origin_ + glm::vec2(x, y) * side_; }
    float operator()(float length) const { return length * side_; }
    Rect Box(float x0, float y0, float x1, float y1) const { return {(*this)(x0, y0), (*this)(x1, y1)}; }

private:
    glm::vec2 origin_;
    float side_;
};

// The points are joined in the order given, so they must go round the outline without crossing.
void Poly(IconPen& m, const Frame& f, std::initializer_list<glm::vec2> unit, const Color& c) {
    std::vector<glm::vec2> pts;
    for (glm::vec2 p : unit) pts.push_back(f(p.x, p.y));
    m.Polygon(pts, c);
}

// One outline, so its points have no seams between them.
void Star(IconPen& m, glm::vec2 center, float outer, float inner, const Color& c) {
    m.Polygon(Path::Star(center, outer, inner), c);
}

// A soft round light: opaque centre fading to nothing at the edge, as stacked discs.
void Glow(IconPen& m, const Rect& r, const Color& c) {
    constexpr int kLayers = 48;
    const glm::vec2 radii = r.size() * 0.5f;
    // The discs run from the largest to the smallest, and t never reaches 0. The centre lies under
    // all 48 layers and a point halfway out under about half of them, which makes the falloff.
    for (int i = 0; i < kLayers; ++i) {
        const float t = 1.0f - static_cast<float>(i) / kLayers;  // 1 at the rim
        m.Ellipse(r.center(), radii * t, Fade(c, 0.045f));
    }
}

void Arrow(IconPen& m, const Rect& r, float angle, const Color& c) {
    const Frame f(r);
    const glm::vec2 center = f(0.5f, 0.5f);
    // Rotates an offset from the centre counter-clockwise, then scales it by the side. At a
    // quarter turn the tip (0.45, 0) becomes (0, 0.45), so the arrow points up.
    auto at = [&](float x, float y) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        return center + f(1.0f) * glm::vec2(x * cs - y * sn, x * sn + y * cs);
    };
    m.Triangle(at(0.45f, 0.0f), at(0.0f, 0.4f), at(0.0f, -0.4f), c);
    // The stem reaches 0.02 past the base of the head, so no gap shows between the two.
    const glm::vec2 stem[] = {at(0.02f, 0.15f), at(-0.42f, 0.15f), at(-0.42f, -0.15f), at(0.02f, -0.15f)};
    m.Polygon(stem, c);
}

// Two chevrons rising from a line of ground.
void Jump(IconPen& m, const Rect& r, const Color& c) {
    const Frame f(r);
    m.RoundedRect(f.Box(0.16f, 0.08f, 0.84f, 0.18f), f(0.05f), c);
    // Each chevron rises 0.26 from its y, peaking at 0.60 and 0.84. Its strokes run 0.02 past the
    // middle from either side, so their blunt ends overlap at the peak.
    for (float y : {0.34f, 0.58f}) {
        m.Line(f(0.20f, y), f(0.52f, y + 0.26f), f(0.12f), c);
        m.Line(f(0.48f, y + 0.26f), f(0.80f, y), f(0.12f), c);
    }
}

void Gun(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    // The grip goes first because its top at 0.52 reaches under the slide, which starts at 0.50
    // and hides the join.
    Poly(m, f, {{0.14f, 0.52f}, {0.42f, 0.52f}, {0.34f, 0.10f}, {0.08f, 0.10f}}, c.secondary);  // grip
    // With y up, the range from pi to 2 pi is the lower half of the ring, so the guard hangs below
    // its centre.
    m.Arc(f(0.48f, 0.50f), f(0.06f), f(0.10f), kPi, 2.0f * kPi, c.secondary);                 // trigger guard
    m.Rect(f.Box(0.30f, 0.45f, 0.82f, 0.52f), Shade(c.primary, 0.7f));                          // rail
    m.RoundedRect(f.Box(0.06f, 0.50f, 0.94f, 0.74f), f(0.03f), c.primary);                      // slide
    m.Rect(f.Box(0.08f, 0.68f, 0.92f, 0.74f), Shade(c.primary, 1.2f));                          // shine
    m.Rect(f.Box(0.88f, 0.53f, 0.96f, 0.71f), Shade(c.primary, 0.6f));                          // muzzle
    m.Rect(f.Box(0.78f, 0.74f, 0.86f, 0.80f), Shade(c.primary, 0.8f));                          // sight
}

void Hammer(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    // The handle runs up to 0.70, behind the head that starts at 0.66 and is drawn over it.
    Poly(m, f, {{0.44f, 0.08f}, {0.56f, 0.08f}, {0.56f, 0.70f}, {0.44f, 0.70f}}, c.secondary);
    m.RoundedRect(f.Box(0.16f, 0.66f, 0.84f, 0.92f), f(0.05f), c.primary);
    m.Rect(f.Box(0.16f, 0.66f, 0.84f, 0.72f), Shade(c.primary, 0.7f));
}

void Shield(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    Poly(m, f, {{0.14f, 0.88f}, {0.86f, 0.88f}, {0.86f, 0.48f}, {0.5f, 0.08f}, {0.14f, 0.48f}}, c.primary);
    // A smaller copy in a darker shade leaves a rim of the plain colour, 0.10 wide at the sides
    // and 0.08 at the top.
    Poly(m, f, {{0.24f, 0.80f}, {0.76f, 0.80f}, {0.76f, 0.50f}, {0.5f, 0.20f}, {0.24f, 0.50f}}, Shade(c.primary, 0.8f));
    Star(m, f(0.5f, 0.55f), f(0.16f), f(0.07f), c.secondary);
}

void Potion(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    // The neck comes before the body: the disc reaches up to 0.68 and covers the neck's lower end
    // at 0.60.
    m.Rect(f.Box(0.40f, 0.60f, 0.60f, 0.86f), Shade(c.secondary, 1.4f));
    m.Rect(f.Box(0.36f, 0.84f, 0.64f, 0.92f), c.secondary);
    m.Circle(f(0.5f, 0.38f), f(0.30f), c.primary);
    // The highlight is white whatever the palette, so it takes the alpha of the primary colour to
    // fade along with the icon: at alpha 0.5 it is drawn at 0.3.
    m.Circle(f(0.40f, 0.46f), f(0.07f), Fade(Color{1, 1, 1, 1}, 0.6f * c.primary.a));
}

void Bomb(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    m.Circle(f(0.45f, 0.42f), f(0.32f), c.primary);
    m.Rect(f.Box(0.58f, 0.66f, 0.72f, 0.78f), Shade(c.primary, 0.7f));
    m.Line(f(0.66f, 0.78f), f(0.80f, 0.90f), f(0.04f), c.secondary);
    // The spark keeps its own hue under any tint; only its alpha follows the icon.
    Star(m, f(0.82f, 0.92f), f(0.08f), f(0.035f), Color{1.0f, 0.8f, 0.2f, c.primary.a});
}

void Medkit(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    m.RoundedRect(f.Box(0.08f, 0.18f, 0.92f, 0.82f), f(0.1f), c.primary);
    // The two bars are both 0.16 by 0.40 and centred on (0.5, 0.5), which makes an even cross.
    m.Rect(f.Box(0.42f, 0.30f, 0.58f, 0.70f), c.secondary);
    m.Rect(f.Box(0.30f, 0.42f, 0.70f, 0.58f), c.secondary);
}

void Coin(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    // The darker disc sits 0.06 lower, so only a crescent of it shows below the face, as the
    // coin's edge.
    m.Circle(f(0.5f, 0.46f), f(0.44f), Shade(c.primary, 0.7f));
    m.Circle(f(0.5f, 0.52f), f(0.44f), c.primary);
    m.Ring(f(0.5f, 0.52f), f(0.32f), f(0.37f), Shade(c.primary, 0.8f));
    m.Rect(f.Box(0.45f, 0.34f, 0.55f, 0.70f), Shade(c.primary, 0.75f));
}

void Gem(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    Poly(m, f, {{0.2f, 0.66f}, {0.8f, 0.66f}, {0.5f, 0.1f}}, Shade(c.primary, 0.75f));
    Poly(m, f, {{0.32f, 0.86f}, {0.68f, 0.86f}, {0.8f, 0.66f}, {0.2f, 0.66f}}, c.primary);
    // The bright facet is drawn over the middle of the darker lower half and shares its tip at
    // (0.5, 0.1), so the darker shade remains on both sides.
    Poly(m, f, {{0.38f, 0.66f}, {0.62f, 0.66f}, {0.5f, 0.1f}}, Shade(c.primary, 1.2f));
}

void Key(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    m.Ring(f(0.30f, 0.62f), f(0.10f), f(0.20f), c.primary);
    // The shaft starts at 0.46, inside the ring's band of 0.40 to 0.50, so it joins the ring
    // without showing in the hole.
    m.Rect(f.Box(0.46f, 0.57f, 0.90f, 0.67f), c.primary);
    m.Rect(f.Box(0.72f, 0.42f, 0.80f, 0.57f), c.primary);
    m.Rect(f.Box(0.84f, 0.46f, 0.90f, 0.57f), c.primary);
}

void Lock(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    m.Arc(f(0.5f, 0.56f), f(0.17f), f(0.25f), 0.0f, kPi, c.secondary);
    // The legs continue the half ring: its band of 0.17 to 0.25 around x = 0.5 gives exactly
    // 0.25..0.33 and 0.67..0.75. They end at 0.45, behind the body drawn afterwards, whose top is
    // at 0.52.
    m.Rect(f.Box(0.25f, 0.45f, 0.33f, 0.56f), c.secondary);
    m.Rect(f.Box(0.67f, 0.45f, 0.75f, 0.56f), c.secondary);
    m.RoundedRect(f.Box(0.18f, 0.08f, 0.82f, 0.52f), f(0.06f), c.primary);
    m.Circle(f(0.5f, 0.33f), f(0.06f), c.secondary);
    m.Rect(f.Box(0.47f, 0.16f, 0.53f, 0.32f), c.secondary);
}

void Bullet(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    m.Rect(f.Box(0.36f, 0.10f, 0.64f, 0.62f), c.primary);
    // The radius of 0.14 is half the width of the case, 0.36 to 0.64, so the rounded tip sits
    // flush on it.
    m.Pie(f(0.5f, 0.62f), f(0.14f), 0.0f, kPi, Shade(c.primary, 1.2f));
    m.Rect(f.Box(0.34f, 0.10f, 0.66f, 0.18f), Shade(c.primary, 0.7f));
}

void Lightning(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    // The bolt is two pieces that overlap between y = 0.45 and 0.55; moving one alone can open a
    // gap in the middle.
    Poly(m, f, {{0.55f, 0.95f}, {0.25f, 0.45f}, {0.50f, 0.45f}, {0.70f, 0.95f}}, c.primary);
    Poly(m, f, {{0.50f, 0.55f}, {0.75f, 0.55f}, {0.40f, 0.05f}, {0.42f, 0.40f}}, c.primary);
}

void Heart(IconPen& m, const Rect& r, const Color& c) {
    const Frame f(r);
    m.Circle(f(0.32f, 0.62f), f(0.2f), c);
    m.Circle(f(0.68f, 0.62f), f(0.2f), c);
    // The upper corners lie just inside the discs: (0.13, 0.56) is about 0.199 from the left
    // disc's centre, against a radius of 0.2. Wider corners would stick out at the sides.
    Poly(m, f, {{0.13f, 0.56f}, {0.87f, 0.56f}, {0.5f, 0.12f}}, c);
}

void Speech(IconPen& m, const Rect& r, const IconColors& c) {
    // The tail takes the lowest fifth of the height, and the bubble fills the rest. For a height
    // of 100 the body starts 20 above the bottom edge.
    const float tail = r.height() * 0.2f;
    const Rect body{{r.min.x, r.min.y + tail}, r.max};
    m.RoundedRect(body, std::min(body.width(), body.height()) * 0.3f, c.primary);
    const float x = r.min.x + r.width() * 0.3f;
    // The base of the tail sits one unit inside the body to avoid a seam. In a rectangle of 200 by
    // 100 at the origin, it spans x = 60 to 84 and the tip is at (54, 0).
    m.Triangle({x, body.min.y + 1.0f}, {x + tail * 1.2f, body.min.y + 1.0f}, {x - tail * 0.3f, r.min.y}, c.primary);
}

void Face(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    m.Circle(f(0.5f, 0.5f), f(0.42f), c.primary);
    m.Circle(f(0.36f, 0.58f), f(0.05f), c.secondary);
    m.Circle(f(0.64f, 0.58f), f(0.05f), c.secondary);
    // From 207 to 333 degrees, the middle part of the lower half, so the mouth curves up at both
    // ends.
    m.Arc(f(0.5f, 0.45f), f(0.16f), f(0.21f), kPi * 1.15f, kPi * 1.85f, c.secondary);
}

void Food(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    m.Line(f(0.3f, 0.3f), f(0.6f, 0.6f), f(0.1f), c.secondary);
    m.Circle(f(0.2f, 0.26f), f(0.07f), c.secondary);
    m.Circle(f(0.26f, 0.2f), f(0.07f), c.secondary);
    // Drawn last, so that it covers the end of the stick at (0.6, 0.6).
    m.Ellipse(f(0.64f, 0.64f), {f(0.28f), f(0.24f)}, c.primary);
}

void Search(IconPen& m, const Rect& r, const IconColors& c) {
    const Frame f(r);
    m.Circle(f(0.42f, 0.58f), f(0.22f), Fade(c.secondary, 0.35f));
    m.Ring(f(0.42f, 0.58f), f(0.22f), f(0.30f), c.primary);
    // The handle starts about 0.27 from the lens centre, within the ring's band of 0.22 to 0.30,
    // so it does not reach into the glass.
    m.Line(f(0.60f, 0.38f), f(0.86f, 0.12f), f(0.12f), c.primary);
}

void Question(IconPen& m, const Rect& r, const Color& c) {
    const Frame f(r);
    // Runs counter-clockwise from straight down to the left, three quarters of a turn, leaving the
    // lower left open. The stem's top at 0.44 overlaps the arc's lower end, which begins at 0.42.
    m.Arc(f(0.5f, 0.66f), f(0.14f), f(0.24f), -kPi * 0.5f, kPi, c);
    m.Rect(f.Box(0.45f, 0.30f, 0.55f, 0.44f), c);
    m.Circle(f(0.5f, 0.16f), f(0.07f), c);
}

// Two beamed quavers.
void Music(IconPen& m, const Rect& r, const Color& c) {
    const Frame f(r);
    m.Ellipse(f(0.28f, 0.22f), {f(0.13f), f(0.10f)}, c);
    m.Ellipse(f(0.70f, 0.30f), {f(0.13f), f(0.10f)}, c);
    // The stems line up with the right edges of the heads: 0.28 + 0.13 = 0.41 and 0.70 + 0.13 =
    // 0.83.
    m.Rect(f.Box(0.33f, 0.22f, 0.41f, 0.80f), c);
    m.Rect(f.Box(0.75f, 0.30f, 0.83f, 0.88f), c);
    // The beam's upper edge follows the tops of both stems, at 0.80 and 0.88, so it slants with
    // them.
    Poly(m, f, {{0.33f, 0.80f}, {0.83f, 0.88f}, {0.83f, 0.74f}, {0.33f, 0.66f}}, c);
}

// A loudspeaker with two waves.
void Speaker(IconPen& m, const Rect& r, const Color& c) {
    const Frame f(r);
    m.Rect(f.Box(0.10f, 0.36f, 0.28f, 0.64f), c);
    Poly(m, f, {{0.26f, 0.36f}, {0.50f, 0.14f}, {0.50f, 0.86f}, {0.26f, 0.64f}}, c);
    // Both waves share a centre and span 54 degrees either side of the right; only the radii
    // differ.
    m.Arc(f(0.50f, 0.50f), f(0.14f), f(0.20f), -kPi * 0.3f, kPi * 0.3f, c);
    m.Arc(f(0.50f, 0.50f), f(0.28f), f(0.34f), -kPi * 0.3f, kPi * 0.3f, c);
}

// The power sign: a broken ring under an upright bar.
void Power(IconPen& m, const Rect& r, const Color& c) {
    const Frame f(r);
    // Runs from about 122 degrees through the bottom to about 418, leaving a gap of 65 degrees
    // centred on the top for the bar. The end goes past a full turn because Sector::Overlap finds
    // nothing in a range whose end lies before its start.
    m.Arc(f(0.5f, 0.46f), f(0.26f), f(0.36f), kPi * 0.68f, kPi * 2.32f, c);
    m.RoundedRect(f.Box(0.44f, 0.46f, 0.56f, 0.92f), f(0.05f), c);
}

// A door left ajar with an arrow leaving through it.
void Exit(IconPen& m, const Rect& r, const Color& c) {
    const Frame f(r);
    m.Frame(f.Box(0.12f, 0.10f, 0.56f, 0.90f), f(0.07f), c);
    // The stem starts inside the door and is drawn over the frame's right side; it ends 0.04 past
    // the base of the head, so the two join.
    m.Rect(f.Box(0.40f, 0.46f, 0.74f, 0.56f), c);
    m.Triangle(f(0.92f, 0.51f), f(0.70f, 0.70f), f(0.70f, 0.32f), c);
}

void Button(IconPen& m, const Rect& r, const IconColors& c) {
    const float radius = std::min(r.width(), r.height()) * 0.25f;
    // The lip is 8 percent of the height but at least 2 units: 8 for a height of 100, and 2 for a
    // height of 20, where the share would be only 1.6.
    const float lip = std::max(2.0f, r.height() * 0.08f);
    m.RoundedRect(r, radius, Shade(c.primary, 0.6f));
    // Raising only the bottom edge leaves a strip of the darker shape below as the button's lip.
    m.RoundedRect({{r.min.x, r.min.y + lip}, r.max}, radius, c.primary);
    // The gloss covers the upper part of the face, inset by the lip at the sides and top, and
    // takes the primary alpha so that it fades with the button.
    m.RoundedRect({{r.min.x + lip, r.min.y + r.height() * 0.55f}, {r.max.x - lip, r.max.y - lip}}, radius * 0.7f,
                  Fade(Color{1, 1, 1, 1}, 0.18f * c.primary.a));
}

void Panel(IconPen& m, const Rect& r, const IconColors& c) {
    // The cap of 48 stops the corners at 14.4 units, so large panels do not get ever rounder.
    const float radius = std::min({r.width(), r.height(), 48.0f}) * 0.3f;
    const float border = std::max(2.0f, std::min(r.width(), r.height()) * 0.02f);
    m.RoundedRect(r, radius, c.primary);
    // The primary colour is left as the border and the secondary fills the face. The inner radius
    // shrinks by half the border: a panel of 400 by 300 has a border of 6 and radii of 14.4 and
    // 11.4.
    m.RoundedRect(r.Inset(border), radius - border * 0.5f, c.secondary);
}

}  // namespace

// Called from the IconRegistry constructor. The names are a contract: content entries are checked
// against them, and Paint falls back to "frame", so renaming one breaks its users. Adding a name
// twice would replace the earlier painter.
void AddStandardIcons(IconRegistry& icons) {
    using C = const IconColors&;
    using M = IconPen&;
    using R = const Rect&;
    icons.Add("rect", [](M m, R r, C c) { m.Rect(r, c.primary); });
    icons.Add("round", [](M m, R r, C c) { m.RoundedRect(r, std::min(r.width(), r.height()) * 0.2f, c.primary); });
    // Half the shorter side is the largest radius that fits, which makes the short ends
    // semicircles.
    icons.Add("pill", [](M m, R r, C c) { m.RoundedRect(r, std::min(r.width(), r.height()) * 0.5f, c.primary); });
    // Uses both half sizes, so a rectangle that is not square gives an ellipse, whereas "ring"
    // below stays round.
    icons.Add("circle", [](M m, R r, C c) { m.Ellipse(r.center(), r.size() * 0.5f, c.primary); });
    icons.Add("ring", [](M m, R r, C c) {
        const float outer = std::min(r.width(), r.height()) * 0.5f;
        m.Ring(r.center(), outer * 0.78f, outer, c.primary);
    });
    // Also what unknown sprite names are painted with. The edge is at least 2 units thick, so it
    // does not vanish on small sprites.
    icons.Add("frame", [](M m, R r, C c) { m.Frame(r, std::max(2.0f, std::min(r.width(), r.height()) * 0.08f), c.primary); });
    icons.Add("glow", [](M m, R r, C c) { Glow(m, r, c.primary); });
    // Gradient takes the bottom colour first, so the primary colour ends up at the top.
    icons.Add("gradient", [](M m, R r, C c) { m.Gradient(r, c.secondary, c.primary); });
    icons.Add("button", Button);
    icons.Add("panel", Panel);
    // The four arrows are one shape turned in quarter turns, counter-clockwise from the right.
    icons.Add("arrow_right", [](M m, R r, C c) { Arrow(m, r, 0.0f, c.primary); });
    icons.Add("arrow_up", [](M m, R r, C c) { Arrow(m, r, kPi * 0.5f, c.primary); });
    icons.Add("arrow_left", [](M m, R r, C c) { Arrow(m, r, kPi, c.primary); });
    icons.Add("arrow_down", [](M m, R r, C c) { Arrow(m, r, kPi * 1.5f, c.primary); });
    icons.Add("jump", [](M m, R r, C c) { Jump(m, r, c.primary); });
    icons.Add("pause", [](M m, R r, C c) {
        const Frame f(r);
        m.Rect(f.Box(0.22f, 0.15f, 0.42f, 0.85f), c.primary);
        m.Rect(f.Box(0.58f, 0.15f, 0.78f, 0.85f), c.primary);
    });
    icons.Add("play", [](M m, R r, C c) { Poly(m, Frame(r), {{0.25f, 0.12f}, {0.85f, 0.5f}, {0.25f, 0.88f}}, c.primary); });
    icons.Add("close", [](M m, R r, C c) {
        const Frame f(r);
        m.Line(f(0.18f, 0.18f), f(0.82f, 0.82f), f(0.16f), c.primary);
        m.Line(f(0.18f, 0.82f), f(0.82f, 0.18f), f(0.16f), c.primary);
    });
    icons.Add("check", [](M m, R r, C c) {
        const Frame f(r);
        // The short stroke ends at (0.40, 0.22) and the long one starts at (0.36, 0.20), so they
        // overlap at the corner.
        m.Line(f(0.12f, 0.52f), f(0.40f, 0.22f), f(0.16f), c.primary);
        m.Line(f(0.36f, 0.20f), f(0.88f, 0.80f), f(0.16f), c.primary);
    });
    icons.Add("plus", [](M m, R r, C c) {
        const Frame f(r);
        m.Rect(f.Box(0.40f, 0.12f, 0.60f, 0.88f), c.primary);
        m.Rect(f.Box(0.12f, 0.40f, 0.88f, 0.60f), c.primary);
    });
    // The same bar as the horizontal one of "plus", so the two icons line up side by side.
    icons.Add("minus", [](M m, R r, C c) { m.Rect(Frame(r).Box(0.12f, 0.40f, 0.88f, 0.60f), c.primary); });
    icons.Add("star", [](M m, R r, C c) {
        const Frame f(r);
        Star(m, f(0.5f, 0.47f), f(0.5f), f(0.2f), c.primary);
    });
    // These painters take one colour, so a lambda passes on the primary, and an alias's secondary
    // colour has no effect on them.
    icons.Add("heart", [](M m, R r, C c) { Heart(m, r, c.primary); });
    icons.Add("question", [](M m, R r, C c) { Question(m, r, c.primary); });
    icons.Add("music", [](M m, R r, C c) { Music(m, r, c.primary); });
    icons.Add("speaker", [](M m, R r, C c) { Speaker(m, r, c.primary); });
    icons.Add("power", [](M m, R r, C c) { Power(m, r, c.primary); });
    icons.Add("exit", [](M m, R r, C c) { Exit(m, r, c.primary); });
    // These functions already have the Painter signature and are registered directly, receiving
    // both colours.
    icons.Add("lock", Lock);
    icons.Add("key", Key);
    icons.Add("coin", Coin);
    icons.Add("gem", Gem);
    icons.Add("gun", Gun);
    icons.Add("bullet", Bullet);
    icons.Add("hammer", Hammer);
    icons.Add("shield", Shield);
    icons.Add("potion", Potion);
    icons.Add("bomb", Bomb);
    icons.Add("medkit", Medkit);
    icons.Add("lightning", Lightning);
    icons.Add("speech", Speech);
    icons.Add("face", Face);
    icons.Add("food", Food);
    icons.Add("search", Search);
}

}  // namespace rt::ui
