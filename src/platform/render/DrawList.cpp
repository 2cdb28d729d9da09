/*
 * Turns shapes into triangles in target pixels, batched into commands that share a texture and a
 * clip. A shape call takes its points through the top of the transform stack and its colour
 * through the top of the alpha stack, then hands both to FillTarget or StrokeTarget, which cull,
 * add the soft edge and write vertices and indices. The three stacks always keep their bottom
 * entry, so back() is valid. Append merges a finished list into this one, either at once or by
 * reserving the room and leaving the copying to CopyAppended.
 */
#include "platform/render/DrawList.hpp"

#include "platform/render/Path.hpp"
#include "platform/render/Triangulator.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

namespace {
// Width of the soft edge every shape gets, in target pixels.
constexpr float kFeather = 1.0f;
// Sharp corners stretch the soft edge along their mitre; this caps the stretch.
constexpr float kMaxMiter = 3.0f;

// Keeps the red, green and blue, so a soft edge fades out without shifting toward another colour.
Rgba8 Transparent(Rgba8 c) { return {c.r, c.g, c.b, 0}; }

// Neighbours closer than 1e-4 pixels make an edge with no usable direction, which would spoil the
// normals. A closed outline may also repeat its first point at the end.
void DropRepeats(std::vector<glm::vec2>& pts, bool closed) {
    auto same = [](glm::vec2 a, glm::vec2 b) { return glm::abs(a.x - b.x) < 1e-4f && glm::abs(a.y - b.y) < 1e-4f; };
    pts.erase(std::unique(pts.begin(), pts.end(), same), pts.end());
    if (closed && pts.size() > 1 && same(pts.front(), pts.back())) pts.pop_back();
}

glm::vec2 Perp(glm::vec2 d) { return {-d.y, d.x}; }

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    glm::vec2 d = to - from;
    float len = glm::length(d);
    return len > 1e-6f ? d / len : glm::vec2(1.0f, 0.0f);
}

// The offset that keeps two edges with unit normals n0 and n1 a unit away at their corner.
glm::vec2 Miter(glm::vec2 n0, glm::vec2 n1) {
    // For normals (1,0) and (0,1), m is (0.5, 0.5) and d2 is 0.5, so the result is (1,1), one unit
    // along both normals. The cap keeps the length at kMaxMiter or less, and opposite normals,
    // which cancel out, fall back to n0.
    glm::vec2 m = (n0 + n1) * 0.5f;
    float d2 = glm::dot(m, m);
    if (d2 < 1e-6f) return n0;
    return m * std::min(1.0f / d2, kMaxMiter * kMaxMiter);
}

// Needs at least one point; callers check their count first or pass four corners.
Rect Bounds(std::span<const glm::vec2> pts, float grow) {
    Rect r{pts[0], pts[0]};
    for (glm::vec2 p : pts) r = {glm::min(r.min, p), glm::max(r.max, p)};
    return {r.min - grow, r.max + grow};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
}  // namespace

DrawList::DrawList(glm::vec2 targetSize) { Reset(targetSize); }

// The bottom clip is kEverywhere, so shapes are not cut to a target here; Append cuts them to the
// receiving list's clip. Clear keeps this clip, while Reset replaces it with the target's
// rectangle.
DrawList DrawList::Unclipped() {
    DrawList list;
    list.clips_.assign(1, kEverywhere);
    return list;
}

void DrawList::Reset(glm::vec2 targetSize) {
    SetReach(kEverywhere);
    targetSize_ = targetSize;
    transforms_.assign(1, glm::mat3(1.0f));
    clips_.assign(1, Rect{{0.0f, 0.0f}, glm::round(targetSize)});
    alphas_.assign(1, 1.0f);
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    AppendsCopied();
}

// A shape must overlap both the current clip and the reach, and merely touching an edge does not
// count. leftOut_ counts the shapes dropped since the last SetReach.
bool DrawList::Shows(const Rect& bounds) {
    if (Overlaps(bounds, clips_.back()) && Overlaps(bounds, reach_)) return true;
    ++leftOut_;
    return false;
}

void DrawList::SetReach(const Rect& reach) {
    reach_ = reach;
    leftOut_ = 0;
}

// Cuts each stack back to its bottom entry, so pushes left open are dropped while the target size
// and base clip stay.
void DrawList::Clear() {
    SetReach(kEverywhere);
    transforms_.resize(1);
    clips_.resize(1);
    alphas_.resize(1);
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    AppendsCopied();
}

// The new matrix goes on the right, so a point passes through the innermost transform first and
// the outermost last.
void DrawList::PushTransform(const glm::mat3& localToParent) { transforms_.push_back(transforms_.back() * localToParent); }

void DrawList::PopTransform() {
    if (transforms_.size() == 1) throw std::logic_error("DrawList: PopTransform without a push");
    transforms_.pop_back();
}

glm::vec2 DrawList::ToTarget(glm::vec2 local) const {
    glm::vec3 p = transforms_.back() * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

std::vector<glm::vec2> DrawList::ToTarget(std::span<const glm::vec2> local) const {
    std::vector<glm::vec2> out;
    out.reserve(local.size());
    for (glm::vec2 p : local) out.push_back(ToTarget(p));
    return out;
}

float DrawList::PixelScale() const {
    const glm::mat3& m = transforms_.back();
    // The determinant is the area scale, so its root is a mean length scale: 2 by 8 gives 4. The
    // abs covers mirrored transforms, whose determinant is negative.
    return std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
}

void DrawList::PushClipRect(const Rect& rect) {
    glm::vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    // Clips are upright rectangles, so under a rotation this becomes the box around the turned
    // corners, which is larger than the rect itself.
    Rect onTarget = Bounds(ToTarget(corners), 0.0f);
    onTarget = {glm::round(onTarget.min), glm::round(onTarget.max)};
    Rect clipped = clips_.back().Intersect(onTarget);
    // Rects that do not meet can intersect with max below min; raising max leaves an empty clip
    // instead of an inverted one.
    clipped.max = glm::max(clipped.max, clipped.min);
    clips_.push_back(clipped);
}

void DrawList::PopClipRect() {
    if (clips_.size() == 1) throw std::logic_error("DrawList: PopClipRect without a push");
    clips_.pop_back();
}

// Nested alphas multiply: 0.5 inside 0.5 draws at 0.25.
void DrawList::PushAlpha(float alpha) { alphas_.push_back(alphas_.back() * std::clamp(alpha, 0.0f, 1.0f)); }

void DrawList::PopAlpha() {
    if (alphas_.size() == 1) throw std::logic_error("DrawList: PopAlpha without a push");
    alphas_.pop_back();
}

Rgba8 DrawList::Shade(Color color) const {
    color.a *= alphas_.back();
    return Rgba8::From(color);
}

DrawCommand& DrawList::CommandFor(const Texture* texture) {
    // Only the last command is looked at, since joining an earlier one would change the drawing
    // order. AddIndices adds to the last command's count, so this must run before the indices of a
    // shape.
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().clip != clips_.back())
        commands_.push_back({static_cast<std::uint32_t>(indices_.size()), 0, texture, clips_.back()});
    return commands_.back();
}

std::uint32_t DrawList::AddVertex(glm::vec2 target, Rgba8 color, glm::vec2 uv) {
    vertices_.push_back({target, color, uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DrawList::AddIndices(std::initializer_list<std::uint32_t> idx) {
    indices_.insert(indices_.end(), idx);
    commands_.back().indexCount += static_cast<std::uint32_t>(idx.size());
}

// Counts by the radius in pixels, so a small local circle under a large scale still comes out
// round.
int DrawList::SegmentsFor(float localRadius) const { return Path::SegmentsFor(localRadius * PixelScale()); }

// Fills a closed outline given in target pixels, wound either way. One colour serves all points;
// otherwise they pair by index, and the last colour repeats for points beyond the list. Outlines
// with under three distinct points or almost no area add nothing.
void DrawList::FillTarget(std::vector<glm::vec2> pts, std::span<const Rgba8> colors) {
    DropRepeats(pts, true);
    const std::size_t n = pts.size();
    if (n < 3 || colors.empty()) return;
    float area = Triangulator::SignedArea2(pts);
    if (std::abs(area) < 1e-6f || !Shows(Bounds(pts, kFeather))) return;
    // Perp of an edge points inward or outward depending on the winding; this sign makes every
    // normal point outward.
    const float outward = area > 0.0f ? -1.0f : 1.0f;
    auto colorAt = [&](std::size_t i) { return colors.size() == 1 ? colors[0] : colors[std::min(i, colors.size() - 1)]; };

    std::vector<glm::vec2> normals(n);
    for (std::size_t i = 0; i < n; ++i) normals[i] = outward * Perp(Direction(pts[i], pts[(i + 1) % n]));

    CommandFor(nullptr);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Half the feather lies inside the outline and half outside, so the edge is at half
        // strength on the true outline and the shape keeps its size.
        glm::vec2 m = Miter(normals[(i + n - 1) % n], normals[i]) * (kFeather * 0.5f);
        AddVertex(pts[i] - m, colorAt(i));
        AddVertex(pts[i] + m, Transparent(colorAt(i)));
    }
    // Each point owns two vertices: the solid one at base + 2 * i and its transparent partner
    // right after it.
    auto inner = [base](std::uint32_t i) { return base + 2 * i; };
    if (Triangulator::IsConvex(pts)) {
        // A fan from point 0 covers a convex outline, with three triangles for five points; on a
        // concave one it would spill outside.
        for (std::uint32_t i = 1; i + 1 < n; ++i) AddIndices({inner(0), inner(i), inner(i + 1)});
    } else {
        std::vector<std::uint32_t> tri = Triangulator::Triangulate(pts);
        for (std::size_t k = 0; k + 2 < tri.size(); k += 3) AddIndices({inner(tri[k]), inner(tri[k + 1]), inner(tri[k + 2])});
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t j = (i + 1) % static_cast<std::uint32_t>(n);
        // Two triangles join each edge's solid side to its transparent side.
        AddIndices({inner(i), inner(j), inner(j) + 1, inner(i), inner(j) + 1, inner(i) + 1});
    }
}

// Builds a band of four vertices across each point: transparent, solid, solid, transparent.
// Thickness is in target pixels here, so callers multiply by PixelScale first.
void DrawList::StrokeTarget(std::vector<glm::vec2> pts, Rgba8 color, float thickness, bool closed) {
    DropRepeats(pts, closed);
    const std::size_t n = pts.size();
    if (n < 2 || thickness <= 0.0f || !Shows(Bounds(pts, thickness + kFeather))) return;
    // Alpha 200 at thickness 0.25 becomes 50, drawn as if one pixel thick.
    if (thickness < kFeather) {
        // A hairline keeps one pixel of soft edge and fades instead of thinning.
        color.a = static_cast<std::uint8_t>(color.a * thickness / kFeather);
        thickness = kFeather;
    }
    // Thickness 4 gives core 1.5 and edge 2.5, a one-pixel fade centred on the true border. At
    // thickness 1 the core is 0 and the two solid vertices coincide.
    const float core = std::max(thickness * 0.5f - kFeather * 0.5f, 0.0f);
    const float edge = thickness * 0.5f + kFeather * 0.5f;
    const std::size_t segments = closed ? n : n - 1;

    std::vector<glm::vec2> normals(segments);
    for (std::size_t i = 0; i < segments; ++i) normals[i] = Perp(Direction(pts[i], pts[(i + 1) % n]));

    CommandFor(nullptr);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 m;
        // Inner corners are mitred; the ends of an open line have one segment each and use its
        // normal, which cuts them off square.
        if (closed) m = Miter(normals[(i + n - 1) % n], normals[i]);
        else if (i == 0) m = normals[0];
        else if (i == n - 1) m = normals[segments - 1];
        else m = Miter(normals[i - 1], normals[i]);
        AddVertex(pts[i] + m * edge, Transparent(color));
        AddVertex(pts[i] + m * core, color);
        AddVertex(pts[i] - m * core, color);
        AddVertex(pts[i] - m * edge, Transparent(color));
    }
    for (std::uint32_t s = 0; s < segments; ++s) {
        // The modulo joins the last point of a closed line back to point 0. The three strips are
        // fade, core and fade.
        std::uint32_t a = base + 4 * s, b = base + 4 * ((s + 1) % static_cast<std::uint32_t>(n));
        for (std::uint32_t k = 0; k < 3; ++k)
            AddIndices({a + k, b + k, b + k + 1, a + k, b + k + 1, a + k + 1});
    }
}

void DrawList::FillRect(const Rect& rect, Color color) {
    Rgba8 c = Shade(color);
    FillTarget(ToTarget(Path::Rectangle(rect)), std::span(&c, 1));
}

void DrawList::FillRectGradient(const Rect& rect, Color c00, Color c10, Color c11, Color c01) {
    // Colours pair by index with the corners from Path::Rectangle, so the two orders must agree.
    Rgba8 colors[] = {Shade(c00), Shade(c10), Shade(c11), Shade(c01)};
    FillTarget(ToTarget(Path::Rectangle(rect)), colors);
}

void DrawList::StrokeRect(const Rect& rect, Color color, float thickness) {
    // The band is centred on its path, so moving the path in by half the thickness keeps the
    // stroke within rect, apart from the soft edge.
    StrokeTarget(ToTarget(Path::Rectangle(rect.Inset(thickness * 0.5f))), Shade(color), thickness * PixelScale(), true);
}

void DrawList::FillRoundedRect(const Rect& rect, float radius, Color color) {
    Rgba8 c = Shade(color);
    FillTarget(ToTarget(Path::RoundedRectangle(rect, radius, SegmentsFor(radius))), std::span(&c, 1));
}

void DrawList::StrokeRoundedRect(const Rect& rect, float radius, Color color, float thickness) {
    float half = thickness * 0.5f;
    // The path's radius shrinks by the same half, so the outer corner keeps the asked radius: 8
    // with thickness 2 follows a path of radius 7.
    auto pts = Path::RoundedRectangle(rect.Inset(half), std::max(radius - half, 0.0f), SegmentsFor(radius));
    StrokeTarget(ToTarget(pts), Shade(color), thickness * PixelScale(), true);
}

void DrawList::FillCircle(glm::vec2 center, float radius, Color color) {
    Rgba8 c = Shade(color);
    FillTarget(ToTarget(Path::Circle(center, radius, SegmentsFor(radius))), std::span(&c, 1));
}

void DrawList::StrokeCircle(glm::vec2 center, float radius, Color color, float thickness) {
    // Centred on the radius, not moved inside it as the rect strokes are.
    StrokeTarget(ToTarget(Path::Circle(center, radius, SegmentsFor(radius))), Shade(color), thickness * PixelScale(), true);
}

void DrawList::FillPie(glm::vec2 center, float radius, float from, float to, Color color) {
    // A full turn closed through the centre would leave a seam there, so it is drawn as a plain
    // circle.
    if (std::abs(to - from) >= glm::two_pi<float>()) return FillCircle(center, radius, color);
    auto pts = Path::Arc(center, radius, from, to, SegmentsFor(radius));
    pts.push_back(center);
    Rgba8 c = Shade(color);
    FillTarget(ToTarget(pts), std::span(&c, 1));
}

void DrawList::FillRing(glm::vec2 center, float innerRadius, float outerRadius, float from, float to, Color color) {
    // A full ring has two separate outlines, which FillTarget cannot take, so it is stroked
    // instead: radii 8 and 12 become a circle of radius 10 with thickness 4.
    if (std::abs(to - from) >= glm::two_pi<float>()) {
        float mid = (innerRadius + outerRadius) * 0.5f;
        StrokeTarget(ToTarget(Path::Circle(center, mid, SegmentsFor(outerRadius))), Shade(color),
                     (outerRadius - innerRadius) * PixelScale(), true);
        return;
    }
    int perTurn = SegmentsFor(outerRadius);
    auto pts = Path::Arc(center, outerRadius, from, to, perTurn);
    // Runs from `to` back to `from`, so that both arcs join into one outline that does not cross
    // itself.
    auto inner = Path::Arc(center, innerRadius, to, from, perTurn);
    pts.insert(pts.end(), inner.begin(), inner.end());
    Rgba8 c = Shade(color);
    FillTarget(ToTarget(pts), std::span(&c, 1));
}

void DrawList::StrokeArc(glm::vec2 center, float radius, float from, float to, Color color, float thickness) {
    StrokeTarget(ToTarget(Path::Arc(center, radius, from, to, SegmentsFor(radius))), Shade(color),
                 thickness * PixelScale(), false);
}

void DrawList::FillPolygon(std::span<const glm::vec2> points, Color color) {
    Rgba8 c = Shade(color);
    FillTarget(ToTarget(points), std::span(&c, 1));
}

void DrawList::FillPolygon(std::span<const glm::vec2> points, std::span<const Color> colors) {
    std::vector<Rgba8> shaded;
    shaded.reserve(colors.size());
    for (const Color& c : colors) shaded.push_back(Shade(c));
    FillTarget(ToTarget(points), shaded);
}

void DrawList::StrokePolyline(std::span<const glm::vec2> points, Color color, float thickness, bool closed) {
    // The points take the full transform but the thickness takes the mean scale, so a stroke stays
    // evenly wide under uneven scaling.
    StrokeTarget(ToTarget(points), Shade(color), thickness * PixelScale(), closed);
}

void DrawList::Line(glm::vec2 a, glm::vec2 b, Color color, float thickness) {
    glm::vec2 pts[] = {a, b};
    StrokePolyline(pts, color, thickness, false);
}

void DrawList::FillCapsule(glm::vec2 a, glm::vec2 b, float radius, Color color) {
    Rgba8 c = Shade(color);
    FillTarget(ToTarget(Path::Capsule(a, b, radius, SegmentsFor(radius))), std::span(&c, 1));
}

void DrawList::DrawTexture(const Texture& texture, const Rect& dst, const Rect& uv, Color tint) {
    glm::vec2 corners[] = {dst.min, {dst.max.x, dst.min.y}, dst.max, {dst.min.x, dst.max.y}};
    std::vector<glm::vec2> pts = ToTarget(corners);
    // Returns before CommandFor, so a culled texture leaves no empty command. The quad gets no
    // soft edge, hence no growth of the bounds.
    if (!Shows(Bounds(pts, 0.0f))) return;
    Rgba8 c = Shade(tint);
    CommandFor(&texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    AddVertex(pts[0], c, uv.min);
    AddVertex(pts[1], c, {uv.max.x, uv.min.y});
    AddVertex(pts[2], c, uv.max);
    AddVertex(pts[3], c, {uv.min.x, uv.max.y});
    AddIndices({base, base + 1, base + 2, base, base + 2, base + 3});
}

// The offset is in target pixels; of the three stacks, the clip and alpha apply but the transform
// does not. While deferring, only the room and the commands are made now, and `other` is kept by
// address, so it must stay alive and unchanged until CopyAppended has run for it.
void DrawList::Append(const DrawList& other, glm::vec2 offset) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.resize(vertices_.size() + other.vertices_.size());
    if (!deferring_) CopyVertices(other, offset, alphas_.back(), base);
    const std::size_t firstRun = runs_.size();
    for (const DrawCommand& cmd : other.commands_) {
        Rect clip = clips_.back().Intersect({cmd.clip.min + offset, cmd.clip.max + offset});
        // A clipped-out command loses its indices, but its vertices still take up room, so the
        // others keep a single base.
        if (clip.empty() || cmd.indexCount == 0) continue;
        // The first command may join the last one already here, which saves a draw when texture
        // and clip match.
        if (commands_.empty() || commands_.back().texture != cmd.texture || commands_.back().clip != clip)
            commands_.push_back({static_cast<std::uint32_t>(indices_.size()), 0, cmd.texture, clip});
        const auto at = static_cast<std::uint32_t>(indices_.size());
        indices_.resize(at + cmd.indexCount);
        commands_.back().indexCount += cmd.indexCount;
        runs_.push_back({cmd.firstIndex, at, cmd.indexCount});
    }
    // A deferred append leaves its runs in runs_ for CopyAppended to find; an immediate one uses
    // them below and then removes them.
    if (deferring_) {
        waiting_.push_back({&other, offset, alphas_.back(), base, firstRun, runs_.size()});
        return;
    }
    for (std::size_t r = firstRun; r < runs_.size(); ++r) {
        const IndexRun& run = runs_[r];
        // Indices count from the other list's first vertex, so each is moved up by base: 3 with
        // base 100 becomes 103.
        std::transform(other.indices_.data() + run.from, other.indices_.data() + run.from + run.count,
                       indices_.data() + run.to, [base](std::uint32_t i) { return base + i; });
    }
    runs_.resize(firstRun);
}

// Writes into room that must already exist from `at` on. Alpha is rounded, so 255 at 0.5 gives
// 128.
void DrawList::CopyVertices(const DrawList& other, glm::vec2 offset, float alpha, std::uint32_t at) {
    Vertex* out = vertices_.data() + at;
    for (std::size_t i = 0; i < other.vertices_.size(); ++i) {
        out[i] = other.vertices_[i];
        out[i].position += offset;
    }
    if (alpha < 1.0f)
        for (std::size_t i = 0; i < other.vertices_.size(); ++i)
            out[i].color.a = static_cast<std::uint8_t>(out[i].color.a * alpha + 0.5f);
}

// Finishes one deferred append with the offset and alpha held at the time of the call. Entries own
// separate ranges of vertices and indices, so they can be copied in any order. Ranges are stored
// as positions, not pointers, because the arrays may have grown and moved since.
void DrawList::CopyAppended(std::size_t i) {
    const Waiting& w = waiting_[i];
    CopyVertices(*w.from, w.offset, w.alpha, w.firstVertex);
    for (std::size_t r = w.firstRun; r < w.endRun; ++r) {
        const IndexRun& run = runs_[r];
        const std::uint32_t base = w.firstVertex;
        std::transform(w.from->indices_.data() + run.from, w.from->indices_.data() + run.from + run.count,
                       indices_.data() + run.to, [base](std::uint32_t k) { return base + k; });
    }
}

}  // namespace rt
