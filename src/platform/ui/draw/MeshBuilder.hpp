#pragma once
// Turns shapes in a widget's local UI space into clipped window-pixel triangles of a DrawList.
// Every shape is a set of convex polygons; each is cut by the mask (a partial fill, in local
// space), transformed, cut by the clip rectangle (a panel, in window pixels) and fanned into
// triangles. Angles are radians, counter-clockwise from +x, in local space (y upward).
#include "platform/Color.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/draw/DrawList.hpp"
#include "platform/ui/draw/HalfPlane.hpp"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <vector>

namespace rt::ui {

class MeshBuilder {
public:
    explicit MeshBuilder(DrawList& out) : out_(out) {}

    void SetTransform(const glm::mat3& localToWindow) { transform_ = localToWindow; }
    const glm::mat3& transform() const { return transform_; }
    // Multiplies every colour drawn (widget colour and alpha).
    void SetTint(const Color& tint) { tint_ = tint; }
    void SetClip(std::optional<Rect> windowRect) { clip_ = windowRect; }
    // Only the parts inside one of the regions are drawn; no mask draws everything.
    void SetMask(std::optional<std::vector<ConvexRegion>> localRegions) { mask_ = std::move(localRegions); }
    // Window pixels per local unit (along x), for curve detail and glyph sizes.
    float pixelsPerUnit() const;

    void Convex(std::span<const UiVertex> polygon, const UiTexture* texture = nullptr);
    void Polygon(std::span<const glm::vec2> convex, const Color& color);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Color& color);
    void Quad(const Rect& rect, const Color& color);
    void VerticalGradient(const Rect& rect, const Color& bottom, const Color& top);
    void RoundedRect(const Rect& rect, float radius, const Color& color);
    void Ellipse(glm::vec2 center, glm::vec2 radii, const Color& color);
    void Circle(glm::vec2 center, float radius, const Color& color) { Ellipse(center, {radius, radius}, color); }
    void Pie(glm::vec2 center, float radius, float from, float to, const Color& color);
    void Arc(glm::vec2 center, float innerRadius, float outerRadius, float from, float to, const Color& color);
    void Ring(glm::vec2 center, float innerRadius, float outerRadius, const Color& color);
    void Line(glm::vec2 a, glm::vec2 b, float width, const Color& color);
    void Image(const Rect& local, const Rect& uv, const UiTexture& texture, const Color& color);

private:
    int Segments(float radius, float sweep) const;
    void Emit(std::vector<UiVertex> polygon, const UiTexture* texture);

    DrawList& out_;
    glm::mat3 transform_{1.0f};
    Color tint_;
    std::optional<Rect> clip_;
    std::optional<std::vector<ConvexRegion>> mask_;
};

}  // namespace rt::ui
