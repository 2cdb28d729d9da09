/*
 * Turns icon shapes into draw list calls, in two modes. Without a sector, shapes go to the draw
 * list's own primitives where it has one. With a sector, they become outlines that Fill cuts
 * before drawing. Pies, circles and rings centred on the sector skip the cutting and have their
 * angle range trimmed instead.
 */
#include "platform/ui/icons/IconPen.hpp"

#include "platform/render/Path.hpp"

#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace rt::ui {

namespace {
constexpr float kTurn = 2.0f * glm::pi<float>();
}  // namespace

// The radius is scaled to pixels first, so the smoothness of a curve follows its size on screen,
// not its local units.
int IconPen::Segments(float radius) const { return Path::SegmentsFor(radius * draw_.PixelScale()); }

// One outline may come back as several pieces or none, and each piece is drawn as its own polygon.
void IconPen::Fill(const std::vector<glm::vec2>& outline, const Color& c) {
    if (!sector_) return draw_.FillPolygon(outline, c);
    for (const auto& piece : sector_->Cut(outline)) draw_.FillPolygon(piece, c);
}

void IconPen::Rect(const rt::Rect& r, const Color& c) {
    if (!sector_) return draw_.FillRect(r, c);
    Fill(Path::Rectangle(r), c);
}

void IconPen::Gradient(const rt::Rect& r, const Color& bottom, const Color& top) {
    if (!sector_) return draw_.FillRectGradient(r, bottom, bottom, top, top);
    // Under a fill the gradient is kept as bands.
    constexpr int kBands = 8;
    // Fill takes a single colour, so each band uses the blend at its middle: band 0 covers 0 to
    // 0.125 of the height and is 0.0625 of the way from bottom to top.
    for (int i = 0; i < kBands; ++i) {
        const float t0 = static_cast<float>(i) / kBands, t1 = static_cast<float>(i + 1) / kBands, t = (t0 + t1) * 0.5f;
        const Color c{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                      bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t};
        Rect({{r.min.x, r.min.y + r.height() * t0}, {r.max.x, r.min.y + r.height() * t1}}, c);
    }
}

void IconPen::RoundedRect(const rt::Rect& r, float radius, const Color& c) {
    if (!sector_) return draw_.FillRoundedRect(r, radius, c);
    Fill(Path::RoundedRectangle(r, radius, Segments(radius)), c);
}

void IconPen::Frame(const rt::Rect& r, float thickness, const Color& c) {
    if (!sector_) return draw_.StrokeRect(r, c, thickness);
    const float t = thickness;
    // The bottom and top strips span the full width and the side strips fit between them, so no
    // corner is painted twice, which would show in a translucent colour.
    Rect({r.min, {r.max.x, r.min.y + t}}, c);
    Rect({{r.min.x, r.max.y - t}, r.max}, c);
    Rect({{r.min.x, r.min.y + t}, {r.min.x + t, r.max.y - t}}, c);
    Rect({{r.max.x - t, r.min.y + t}, {r.max.x, r.max.y - t}}, c);
}

void IconPen::Circle(glm::vec2 center, float radius, const Color& c) {
    if (!sector_) return draw_.FillCircle(center, radius, c);
    // Around the sector's own centre the disc is just a pie over a full turn, so Pie can trim it
    // by angle.
    if (center == sector_->center) return Pie(center, radius, 0.0f, kTurn, c);
    Fill(Path::Circle(center, radius, Segments(radius)), c);
}

void IconPen::Ellipse(glm::vec2 center, glm::vec2 radii, const Color& c) {
    if (radii.x == radii.y) return Circle(center, radii.x, c);
    // Starts from a unit circle with enough segments for the longer radius, then stretches it to
    // both radii. This path is used with or without a sector.
    std::vector<glm::vec2> pts = Path::Circle({0.0f, 0.0f}, 1.0f, Segments(std::max(radii.x, radii.y)));
    for (glm::vec2& p : pts) p = center + p * radii;
    Fill(pts, c);
}

void IconPen::Pie(glm::vec2 center, float radius, float from, float to, const Color& c) {
    if (!sector_) return draw_.FillPie(center, radius, from, to, c);
    // The sector's angles are measured from its own centre, so they can trim only a pie that
    // shares it; any other pie has to be cut as an outline.
    if (center != sector_->center) return Fill(Path::Arc(center, radius, from, to, Segments(radius)), c);
    for (glm::vec2 range : sector_->Overlap(from, to)) draw_.FillPie(center, radius, range.x, range.y, c);
}

void IconPen::Arc(glm::vec2 center, float inner, float outer, float from, float to, const Color& c) {
    if (!sector_) return draw_.FillRing(center, inner, outer, from, to, c);
    if (center == sector_->center) {
        for (glm::vec2 range : sector_->Overlap(from, to)) draw_.FillRing(center, inner, outer, range.x, range.y, c);
        return;
    }
    std::vector<glm::vec2> band = Path::Arc(center, outer, from, to, Segments(outer));
    // The inner edge runs backwards, from `to` to `from`, so that joining it to the outer edge
    // closes the band without crossing it.
    std::vector<glm::vec2> back = Path::Arc(center, inner, to, from, Segments(inner));
    band.insert(band.end(), back.begin(), back.end());
    Fill(band, c);
}

void IconPen::Ring(glm::vec2 center, float inner, float outer, const Color& c) { Arc(center, inner, outer, 0.0f, kTurn, c); }

void IconPen::Polygon(std::span<const glm::vec2> points, const Color& c) {
    if (!sector_) return draw_.FillPolygon(points, c);
    Fill({points.begin(), points.end()}, c);
}

void IconPen::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Color& color) {
    const glm::vec2 pts[] = {a, b, c};
    Polygon(pts, color);
}

void IconPen::Line(glm::vec2 a, glm::vec2 b, float width, const Color& c) {
    if (!sector_) return draw_.Line(a, b, c, width);
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    // A line without length has no direction, and the division below would yield NaN.
    if (length <= 0.0f) return;
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2, n is (0,
    // 1) and the corners lie at y = 1 and y = -1.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / length * (width * 0.5f);
    Fill({a + n, a - n, b - n, b + n}, c);
}

}  // namespace rt::ui
