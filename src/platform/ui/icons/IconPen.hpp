#pragma once
// What icon painters draw with: the shapes of an icon in the sprite's local units, straight into
// the frame's draw list (which holds the sprite's transform, clip and alpha). Under a radial fill
// every shape is limited to the fill's sector.
#include "platform/Color.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Rect.hpp"
#include "platform/ui/geometry/Sector.hpp"

#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <vector>

namespace rt::ui {

class IconPen {
public:
    explicit IconPen(DrawList& draw, std::optional<Sector> sector = std::nullopt) : draw_(draw), sector_(sector) {}

    void Rect(const rt::Rect& r, const Color& c);
    void Gradient(const rt::Rect& r, const Color& bottom, const Color& top);
    void RoundedRect(const rt::Rect& r, float radius, const Color& c);
    void Frame(const rt::Rect& r, float thickness, const Color& c);
    void Circle(glm::vec2 center, float radius, const Color& c);
    void Ellipse(glm::vec2 center, glm::vec2 radii, const Color& c);
    void Pie(glm::vec2 center, float radius, float from, float to, const Color& c);
    void Arc(glm::vec2 center, float inner, float outer, float from, float to, const Color& c);
    void Ring(glm::vec2 center, float inner, float outer, const Color& c);
    // Any simple outline.
    void Polygon(std::span<const glm::vec2> points, const Color& c);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Color& color);
    void Line(glm::vec2 a, glm::vec2 b, float width, const Color& c);

private:
    int Segments(float radius) const;
    void Fill(const std::vector<glm::vec2>& outline, const Color& c);

    DrawList& draw_;
    std::optional<Sector> sector_;
};

}  // namespace rt::ui
