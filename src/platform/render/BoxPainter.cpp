/*
 * Turns an oriented box into draw calls. Paint projects the faces turned toward the camera and
 * takes them from the most slanted to the most square-on. A slanted face becomes one flat polygon,
 * while a square-on one goes to PaintFront, which bundles the list, rectangle, style and scale
 * into a Front and passes it to the pattern's function. Pattern sizes are given in world units and
 * scaled to pixels, and y grows downward, so min.y is a face's top edge.
 */
#include "platform/render/BoxPainter.hpp"

#include "platform/render/CameraView.hpp"
#include "platform/render/DrawList.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace rt {

namespace {
Color Tone(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// Stable noise for flicker: the same arc shape for a twelfth of a second.
float Hash(int a, int b) {
    // Unsigned arithmetic wraps on overflow by definition, so large ticks are fine here. The low
    // 16 bits divided by 65535 give a value from 0 to 1, both ends included.
    unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// One visible side of the box: its corners in target pixels with the shift taken off, its world
// normal, how squarely it faces the camera (1 is head-on) and the depth of its centre.
struct Face {
    std::array<glm::vec2, 4> corners;
    glm::vec3 normal;
    float facing;
    float depth;
};

// Accepts both corner orders that VisibleFaces can produce: the first edge running horizontally,
// or running vertically. The tolerance of a hundredth of a pixel absorbs rounding in the
// projection.
bool IsUprightRect(const std::array<glm::vec2, 4>& c) {
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    return (same(c[0].x, c[3].x) && same(c[1].x, c[2].x) && same(c[0].y, c[1].y) && same(c[2].y, c[3].y)) ||
           (same(c[0].y, c[3].y) && same(c[1].y, c[2].y) && same(c[0].x, c[1].x) && same(c[2].x, c[3].x));
}

Rect BoundsOf(const std::array<glm::vec2, 4>& c) {
    Rect r{c[0], c[0]};
    for (glm::vec2 p : c) r = {glm::min(r.min, p), glm::max(r.max, p)};
    return r;
}

// Walks the six sides as three axes times two signs and keeps those whose normal points against
// the view direction. Edge-on sides are dropped too, as they would project to slivers.
std::vector<Face> VisibleFaces(const CameraView& view, glm::vec2 shift, const OrientedBox& box) {
    std::vector<Face> faces;
    const glm::vec3 fwd = view.forward();
    for (int a = 0; a < 3; ++a) {
        for (float s : {-1.0f, 1.0f}) {
            glm::vec3 axis(0.0f);
            axis[a] = s;
            glm::vec3 n = box.rotation * axis;
            float facing = -glm::dot(n, fwd);
            if (facing <= 1e-3f) continue;
            // The other two axes in cyclic order: for a = 2 (z) they are 0 (x) and 1 (y), and they
            // span the face.
            int b = (a + 1) % 3, c = (a + 2) % 3;
            glm::vec3 ub(0.0f), uc(0.0f);
            ub[b] = box.halfExtents[b];
            uc[c] = box.halfExtents[c];
            glm::vec3 fc = box.center + n * box.halfExtents[a];
            glm::vec3 eb = box.rotation * ub, ec = box.rotation * uc;
            // The corners go around the face rather than across it, which the polygon fill, the
            // closed outline and IsUprightRect rely on.
            Face f{{view.WorldToTarget(fc - eb - ec) - shift, view.WorldToTarget(fc + eb - ec) - shift,
                    view.WorldToTarget(fc + eb + ec) - shift, view.WorldToTarget(fc - eb + ec) - shift},
                   n, facing, view.Depth(fc)};
            faces.push_back(f);
        }
    }
    // The face seen most squarely is painted last, so its pattern and outline lie over the edges
    // it shares with slanted faces.
    std::sort(faces.begin(), faces.end(), [](const Face& x, const Face& y) { return x.facing < y.facing; });
    return faces;
}

using Shade = std::function<Color(Color)>;

// What a pattern function needs for one face. It holds references only, so it must not outlive the
// PaintFront call that builds it.
struct Front {
    DrawList& list;
    const Rect& r;
    const BoxStyle& style;
    const Shade& shade;
    float ppu;     // pixels per world unit
    float stroke;  // outline width in pixels
    double time;

    float U(float units) const { return units * ppu; }
    // The tone is applied before the shade, so fog acts on the finished tint. A factor above 1
    // brightens and is not clamped here.
    Color Fill(float k = 1.0f) const { return shade(Tone(style.fill, k)); }
    Color Detail(float alpha = 1.0f) const { return shade(WithAlpha(style.detail, alpha)); }
    // Only the lower end is held to the face. A band that starts above the top, as a skirting
    // board does on a very low wall, is cut by the clip that PaintFront pushes.
    void Band(float top, float height, Color c) const {
        list.FillRect({{r.min.x, top}, {r.max.x, std::min(top + height, r.max.y)}}, c);
    }
};

void Wallpaper(const Front& f) {
    f.list.FillRectGradient(f.r, f.Fill(1.1f), f.Fill(1.1f), f.Fill(0.85f), f.Fill(0.85f));
    const float step = f.U(0.5f);
    // Stripes sit on multiples of the step rather than at the face's edge, so boxes side by side
    // share one grid. At 100 pixels per unit the step is 50: a face starting at 120 begins with
    // the stripe from 100 to 122.5, and the clip cuts its left part.
    const float origin = std::floor(f.r.min.x / step) * step;
    for (float x = origin; x < f.r.max.x; x += step)
        f.list.FillRect({{x, f.r.min.y}, {x + step * 0.45f, f.r.max.y}}, f.Detail(0.55f));
    f.Band(f.r.max.y - f.U(0.16f), f.U(0.16f), f.shade(f.style.outline));
    f.Band(f.r.min.y, f.U(0.05f), f.Fill(0.7f));
}

void Bricks(const Front& f) {
    f.list.FillRect(f.r, f.Fill());
    const float row = f.U(0.25f), brick = f.U(0.5f), mortar = std::max(1.0f, f.U(0.025f));
    int i = 0;
    // Rows are laid from the bottom up, so a whole course rests on the lower edge and any cut
    // course ends up at the top.
    for (float y = f.r.max.y; y > f.r.min.y; y -= row, ++i) {
        f.list.Line({f.r.min.x, y}, {f.r.max.x, y}, f.Detail(), mortar);
        float offset = (i % 2) ? brick * 0.5f : 0.0f;
        // Finds the last joint at or before the left edge, with odd rows moved by half a brick.
        // For 50-pixel bricks and an edge at 120, an odd row starts at 75 and draws joints at 125
        // and 175, while an even row starts at 100 and draws from 150.
        float x0 = std::floor((f.r.min.x - offset) / brick) * brick + offset;
        for (float x = x0; x < f.r.max.x; x += brick)
            if (x > f.r.min.x) f.list.Line({x, y}, {x, std::max(y - row, f.r.min.y)}, f.Detail(), mortar);
        // A lit lower edge on each row gives the bricks some relief.
        f.list.Line({f.r.min.x, y - mortar * 1.5f}, {f.r.max.x, y - mortar * 1.5f}, f.Fill(1.12f), mortar * 0.7f);
    }
}

void Furniture(const Front& f) {
    const float radius = f.U(0.07f);
    f.list.FillRoundedRect(f.r, radius, f.Fill());
    // The inset is capped at a quarter of the shorter side so a small piece keeps its panel: at
    // 100 pixels per unit a face 20 pixels wide is inset by 5 instead of 12.
    Rect panel = f.r.Inset(std::min(f.U(0.12f), std::min(f.r.width(), f.r.height()) * 0.25f));
    if (!panel.empty()) {
        f.list.FillRoundedRect(panel, radius * 0.6f, f.Detail(0.6f));
        f.list.StrokeRoundedRect(panel, radius * 0.6f, f.Fill(0.7f), std::max(1.0f, f.stroke * 0.6f));
    }
    f.Band(f.r.min.y, std::max(1.0f, f.U(0.04f)), f.Fill(1.25f));
    f.list.StrokeRoundedRect(f.r, radius, f.shade(f.style.outline), f.stroke);
}

void Slab(const Front& f) {
    f.list.FillRectGradient(f.r, f.Fill(1.05f), f.Fill(1.05f), f.Fill(0.62f), f.Fill(0.62f));
    const float seam = f.U(2.0f);
    // Adding one seam after rounding down puts the first line strictly right of the left edge.
    // With seams every 200 pixels, a face starting at 120 gets its first at 200, and one starting
    // at 200 gets it at 400.
    for (float x = std::floor(f.r.min.x / seam) * seam + seam; x < f.r.max.x; x += seam)
        f.list.Line({x, f.r.min.y}, {x, f.r.max.y}, f.Fill(0.6f), std::max(1.0f, f.U(0.02f)));
    f.Band(f.r.min.y, std::max(2.0f, f.U(0.08f)), f.Detail());
    f.Band(f.r.max.y - f.U(0.05f), f.U(0.05f), f.Fill(0.6f));
}

void Ladder(const Front& f) {
    f.list.FillRect(f.r, f.Fill());
    const float rail = std::max(2.0f, f.U(0.06f));
    const float span = std::min(f.r.width(), f.U(0.7f));
    // At 100 pixels per unit a rail is 6 wide, so a 70-pixel face gets rails 6 and 64 from its
    // left edge; the extra half pixel keeps the second despite rounding. The lower bound of two
    // rail widths keeps the step positive on narrow faces, without which the loop would not end.
    for (float x = f.r.min.x + rail; x <= f.r.max.x - rail + 0.5f; x += std::max(span - 2 * rail, rail * 2)) {
        f.list.Line({x, f.r.min.y}, {x, f.r.max.y}, f.Detail(), rail);
    }
    // Closes the right side when the width is not a whole number of steps: a 200-pixel face gets
    // rails at 6, 64, 122 and 180, then this one at 194.
    f.list.Line({f.r.max.x - rail, f.r.min.y}, {f.r.max.x - rail, f.r.max.y}, f.Detail(), rail);
    const float gap = f.U(0.3f);
    for (float y = f.r.max.y - gap * 0.5f; y > f.r.min.y; y -= gap)
        f.list.Line({f.r.min.x + rail, y}, {f.r.max.x - rail, y}, f.Detail(0.9f), rail * 0.7f);
}

void Crate(const Front& f) {
    f.list.FillRect(f.r, f.Fill());
    const float plank = std::max(2.0f, f.U(0.09f));
    f.list.StrokeRect(f.r, f.Detail(), plank);
    Rect in = f.r.Inset(plank);
    f.list.Line({in.min.x, in.max.y}, {in.max.x, in.min.y}, f.Detail(), plank);
    for (float y = in.min.y + f.U(0.2f); y < in.max.y; y += f.U(0.2f))
        f.list.Line({in.min.x, y}, {in.max.x, y}, f.Fill(0.88f), 1.0f);
    f.list.StrokeRect(f.r, f.shade(f.style.outline), f.stroke);
}

void Water(const Front& f) {
    // The lower corners are darker and more opaque, which reads as depth: a fill alpha of 0.6
    // becomes 0.78 there.
    f.list.FillRectGradient(f.r, f.Fill(1.15f), f.Fill(1.15f), WithAlpha(f.Fill(0.7f), 1.3f),
                            WithAlpha(f.Fill(0.7f), 1.3f));
    const float wave = f.U(0.5f), amp = f.U(0.035f);
    for (int line = 0; line < 3; ++line) {
        std::vector<glm::vec2> pts;
        float y = f.r.min.y + amp + line * f.U(0.12f);
        // Each line lies lower than the one before, so once one starts below a shallow face the
        // rest would too.
        if (y > f.r.max.y) break;
        // The top line moves fastest, at 2 radians a second, and the next ones at 1.5 and 1, so
        // the waves drift apart instead of moving as one sheet.
        float phase = static_cast<float>(f.time) * (2.0f - line * 0.5f) + line;
        // Eight samples a wave, but never closer than 2 pixels, which limits the points and keeps
        // the loop advancing at small scales.
        for (float x = f.r.min.x; x <= f.r.max.x + 0.5f; x += std::max(2.0f, wave / 8))
            pts.push_back({x, y + amp * std::sin(x / wave * glm::two_pi<float>() + phase)});
        f.list.StrokePolyline(pts, f.Detail(1.0f - line * 0.3f), std::max(1.0f, f.U(0.03f)), false);
    }
}

void Electric(const Front& f) {
    f.list.FillRect(f.r, f.Fill());
    const int tick = static_cast<int>(f.time * 12.0);
    for (int a = 0; a < 3; ++a) {
        std::vector<glm::vec2> pts;
        const float step = f.U(0.16f);
        int k = 0;
        // The last point is pulled back to the right edge when it overshoots by no more than half
        // a step. With a 16-pixel step a 105-pixel face ends exactly at its edge, while a
        // 100-pixel one ends at 96.
        for (float x = f.r.min.x; x <= f.r.max.x + step * 0.5f; x += step, ++k)
            pts.push_back({std::min(x, f.r.max.x), f.r.min.y + f.r.height() * Hash(tick * 31 + a, k)});
        // A face narrower than half a step yields a single point, which makes no line.
        if (pts.size() < 2) continue;
        // A soft glow under a bright core.
        f.list.StrokePolyline(pts, f.shade(WithAlpha(f.style.outline, 0.35f)), std::max(3.0f, f.U(0.08f)), false);
        f.list.StrokePolyline(pts, f.Detail(), std::max(1.5f, f.U(0.03f)), false);
    }
    f.list.StrokeRect(f.r, f.shade(f.style.outline), std::max(1.0f, f.stroke * 0.7f));
}

void Door(const Front& f) {
    f.list.FillRect(f.r, f.Fill());
    Rect in = f.r.Inset(std::max(2.0f, f.U(0.1f)));
    // The gap between the upper and lower panel is centred on this height, and the handle sits
    // level with it.
    float mid = in.min.y + in.height() * 0.45f, gap = f.U(0.08f);
    f.list.FillRect({in.min, {in.max.x, mid - gap * 0.5f}}, f.Detail(0.8f));
    f.list.FillRect({{in.min.x, mid + gap * 0.5f}, in.max}, f.Detail(0.8f));
    f.list.FillCircle({in.max.x - f.U(0.08f), mid}, std::max(2.0f, f.U(0.05f)), f.shade(Color{0.9f, 0.78f, 0.35f, 1}));
    f.list.StrokeRect(f.r, f.shade(f.style.outline), f.stroke);
}

void Glass(const Front& f) {
    f.list.FillRectGradient(f.r, f.Fill(1.2f), f.Fill(1.2f), f.Fill(0.8f), f.Fill(0.8f));
    float w = f.r.width(), h = f.r.height();
    f.list.Line({f.r.min.x + w * 0.2f, f.r.max.y - h * 0.2f}, {f.r.min.x + w * 0.5f, f.r.min.y + h * 0.15f},
                f.Detail(0.6f), std::max(1.0f, f.U(0.04f)));
    f.list.Line({f.r.min.x + w * 0.45f, f.r.max.y - h * 0.15f}, {f.r.min.x + w * 0.65f, f.r.min.y + h * 0.45f},
                f.Detail(0.4f), std::max(1.0f, f.U(0.025f)));
    f.list.StrokeRect(f.r, f.shade(f.style.outline), f.stroke);
}
}  // namespace

void BoxPainter::Paint(DrawList& list, const CameraView& view, glm::vec2 shift, const OrientedBox& box,
                       const BoxStyle& style, double time) {
    const glm::vec3 up = view.up();
    for (const Face& face : VisibleFaces(view, shift, box)) {
        // The whole face is fogged by the depth of its centre, so its pattern shows no gradient
        // from distance.
        Shade shade = [&view, depth = face.depth](Color c) { return view.Fog(c, depth); };
        // Both tests are needed: a box rolled about the view direction still faces the camera
        // head-on, but its corners form a tilted rectangle that the patterns cannot fill.
        if (face.facing > 0.999f && IsUprightRect(face.corners)) {
            PaintFront(list, BoundsOf(face.corners), style, shade, view.pixelsPerUnit(), time);
            continue;
        }
        // Faces seen at a slant: lit from above, darker at the sides.
        float tone = glm::dot(face.normal, up) > 0.3f ? 1.15f : 0.75f;
        // Undersides take the dark tone along with the sides. A fill channel of 0.4 becomes 0.46
        // on top and 0.3 elsewhere.
        list.FillPolygon(face.corners, shade(Tone(style.fill, tone)));
        if (style.outlined) list.StrokePolyline(face.corners, shade(style.outline), 1.0f, true);
    }
}

void BoxPainter::PaintFront(DrawList& list, const Rect& r, const BoxStyle& style, const Shade& shade, float ppu,
                            double time) {
    if (r.empty()) return;
    // Outlines scale with the zoom within limits: 20 pixels per unit gives 1 pixel, 60 gives 1.8
    // and 200 gives 3.
    const float stroke = std::clamp(ppu * 0.03f, 1.0f, 3.0f);
    Front f{list, r, style, shade, ppu, stroke, time};
    // Patterns may start left of the face or run past its edges and count on this clip to trim
    // them. It must be popped on every path, which is why the empty check returns before it.
    list.PushClipRect(r);
    switch (style.pattern) {
        case BoxPattern::Plain: list.FillRect(r, f.Fill()); break;
        case BoxPattern::Wallpaper: Wallpaper(f); break;
        case BoxPattern::Bricks: Bricks(f); break;
        case BoxPattern::Furniture: Furniture(f); break;
        case BoxPattern::Slab: Slab(f); break;
        case BoxPattern::Ladder: Ladder(f); break;
        case BoxPattern::Crate: Crate(f); break;
        case BoxPattern::Water: Water(f); break;
        case BoxPattern::Electric: Electric(f); break;
        case BoxPattern::Door: Door(f); break;
        case BoxPattern::Glass: Glass(f); break;
    }
    // These patterns stroke the outline themselves, whether or not the style is outlined. A
    // second, square outline would also spoil the rounded corners of Furniture. A new pattern that
    // draws its own must be added here as well as in the switch.
    const bool drawsOwnOutline = style.pattern == BoxPattern::Furniture || style.pattern == BoxPattern::Crate ||
                                 style.pattern == BoxPattern::Electric || style.pattern == BoxPattern::Door ||
                                 style.pattern == BoxPattern::Glass;
    if (style.outlined && !drawsOwnOutline) list.StrokeRect(r, shade(style.outline), stroke);
    list.PopClipRect();
}

}  // namespace rt
