#include "platform/render/CachedGeometry.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace rt {

namespace {
// The stage camera and one more camera sharing its layers.
constexpr std::size_t kLooks = 2;

Rect Bounds(const DrawList& list) {
    if (list.vertices().empty()) return {};
    Rect r{list.vertices().front().position, list.vertices().front().position};
    for (const Vertex& v : list.vertices()) r = {glm::min(r.min, v.position), glm::max(r.max, v.position)};
    return r;
}
}  // namespace

void CachedGeometry::Invalidate() {
    for (Look& look : looks_) look.stale = true;
}

void CachedGeometry::Draw(DrawList& list, const CameraView& view, const Painter& paint, const glm::vec3& anchor) {
    const CameraView::LookKey key = view.lookKey();
    const float anchorDepth = glm::dot(view.forward(), anchor);
    const glm::vec2 origin = view.WorldToTarget(anchor);
    auto look = std::find_if(looks_.begin(), looks_.end(), [&](const Look& l) {
        return !l.stale && l.key == key && l.anchorDepth == anchorDepth;
    });
    if (look == looks_.end()) {
        look = std::find_if(looks_.begin(), looks_.end(), [](const Look& l) { return l.stale; });
        if (look == looks_.end()) {
            if (looks_.size() >= kLooks) looks_.erase(looks_.begin());
            looks_.push_back({key, anchorDepth, DrawList::Unclipped(), {}});
            look = looks_.end() - 1;
        }
        look->key = key;
        look->anchorDepth = anchorDepth;
        look->stale = false;
        look->list.Clear();
        paint(look->list, origin);
        look->bounds = Bounds(look->list);
        ++paints_;
    }
    const Rect placed{look->bounds.min + origin, look->bounds.max + origin};
    if (!placed.Intersect(list.clipRect()).empty()) list.Append(look->list, origin);
}

}  // namespace rt
