/*
 * Keeps painted geometry for a few camera looks and replays it at the anchor's current place. Draw
 * and Prepare share Find, so a Draw after a Prepare with the same view, anchor and clip paints
 * nothing. Kept vertices, bounds and reach are all relative to the anchor's place on the target.
 */
#include "platform/render/CachedGeometry.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace rt {

namespace {
// The stage camera and one more camera sharing its layers.
constexpr std::size_t kLooks = 2;
// How far past the clip shapes are kept near the view, in target pixels.
constexpr float kReachMargin = 64.0f;

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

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

void CachedGeometry::Draw(DrawList& list, const CameraView& view, const Painter& paint, const glm::vec3& anchor,
                          Reach reach) {
    const Look& look = Find(list.clipRect(), view, paint, anchor, reach);
    const glm::vec2 origin = view.WorldToTarget(anchor);
    const Rect placed{look.bounds.min + origin, look.bounds.max + origin};
    if (!placed.Intersect(list.clipRect()).empty()) list.Append(look.list, origin);
}

void CachedGeometry::Prepare(const Rect& clip, const CameraView& view, const Painter& paint, const glm::vec3& anchor,
                             Reach reach) {
    Find(clip, view, paint, anchor, reach);
}

CachedGeometry::Look& CachedGeometry::Find(const Rect& clip, const CameraView& view, const Painter& paint,
                                           const glm::vec3& anchor, Reach reach) {
    const CameraView::LookKey key = view.lookKey();
    const float anchorDepth = glm::dot(view.forward(), anchor);
    const glm::vec2 origin = view.WorldToTarget(anchor);
    const Rect seen{clip.min - origin, clip.max - origin};  // in the cache's pixels
    auto look = std::find_if(looks_.begin(), looks_.end(), [&](const Look& l) {
        // Depth must match exactly, as it is baked into the colours. Reach matters only if
        // something was left out: with a clip from 0 to 800 and the anchor at 100, shapes from
        // -164 to 764 are kept, so an anchor at 160 still fits and one at 170 repaints.
        return !l.stale && l.key == key && l.anchorDepth == anchorDepth && (l.leftOut == 0 || Within(seen, l.reach));
    });
    if (look != looks_.end()) return *look;
    // Stale looks are reused before a new one is added, which keeps their lists' room.
    look = std::find_if(looks_.begin(), looks_.end(), [](const Look& l) { return l.stale; });
    if (look == looks_.end()) {
        // Erasing moves the other looks, so a reference from an earlier Find must not be held
        // across this call.
        if (looks_.size() >= kLooks) looks_.erase(looks_.begin());
        looks_.push_back({key, anchorDepth, DrawList::Unclipped(), {}});
        look = looks_.end() - 1;
    }
    look->key = key;
    look->anchorDepth = anchorDepth;
    look->stale = false;
    look->reach = reach == Reach::Everywhere ? DrawList::kEverywhere : Rect{seen.min - kReachMargin, seen.max + kReachMargin};
    look->list.Clear();
    // Must come before the paint, which leaves shapes out by this reach; the count and bounds are
    // read after it.
    look->list.SetReach(look->reach);
    paint(look->list, origin);
    look->leftOut = look->list.leftOut();
    look->bounds = Bounds(look->list);
    ++paints_;
    return *look;
}

}  // namespace rt
