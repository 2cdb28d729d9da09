#pragma once
// Tessellated geometry kept between frames. Still geometry only moves on the screen while the
// camera pans, so it is drawn once per camera look (see CameraView::LookKey) relative to an
// anchor's place on the target (the world origin, or a figure's feet), and appended moved to
// where that anchor is now. An anchor moving across the view moves the geometry; one moving
// nearer or further paints it again (its depth cue changes).
#include "platform/render/CameraView.hpp"
#include "platform/render/DrawList.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace rt {

class CachedGeometry {
public:
    // `paint` draws into the cache given the shift to take off every target point.
    using Painter = std::function<void(DrawList& cache, glm::vec2 shift)>;

    // Everywhere paints all of it; NearTheView leaves out shapes well outside the list's clip
    // (for geometry painted again often, as a moving figure's), and paints again once the view
    // reaches what was left out.
    enum class Reach { Everywhere, NearTheView };

    // Draws through the cache, repainting only for a look it does not hold.
    void Draw(DrawList& list, const CameraView& view, const Painter& paint, const glm::vec3& anchor = glm::vec3(0.0f),
              Reach reach = Reach::Everywhere);
    // Paints what Draw into a list with this clip will need, and draws nothing.
    void Prepare(const Rect& clip, const CameraView& view, const Painter& paint, const glm::vec3& anchor, Reach reach);
    // Forgets every look: the geometry changed. Their lists keep their room for the next paints.
    void Invalidate();
    // How many times it was painted (for tests and benches).
    std::uint64_t paints() const { return paints_; }

private:
    struct Look {
        CameraView::LookKey key;
        float anchorDepth;
        DrawList list;
        Rect bounds;  // of its vertices, to skip it where it cannot show
        Rect reach;   // where shapes were kept
        std::size_t leftOut = 0;
        bool stale = false;
    };
    // The look for this view, painted when the cache does not hold it.
    Look& Find(const Rect& clip, const CameraView& view, const Painter& paint, const glm::vec3& anchor, Reach reach);

    std::vector<Look> looks_;  // newest last
    std::uint64_t paints_ = 0;
};

}  // namespace rt
