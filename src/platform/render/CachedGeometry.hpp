#pragma once
// Tessellated geometry kept between frames. Still geometry only moves on the screen while the
// camera pans, so it is drawn once per camera look (see CameraView::LookKey) relative to the
// world origin's place on the target, and appended moved to where that origin is now.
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

    // Draws through the cache, repainting only for a look it does not hold.
    void Draw(DrawList& list, const CameraView& view, const Painter& paint);
    // Forgets every look: the geometry changed.
    void Invalidate() { looks_.clear(); }
    // How many times it was painted (for tests and benches).
    std::uint64_t paints() const { return paints_; }

private:
    struct Look {
        CameraView::LookKey key;
        DrawList list;
    };
    std::vector<Look> looks_;  // newest last
    std::uint64_t paints_ = 0;
};

}  // namespace rt
