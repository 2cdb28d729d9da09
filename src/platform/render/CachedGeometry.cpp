#include "platform/render/CachedGeometry.hpp"

#include <algorithm>

namespace rt {

namespace {
// The stage camera and one more camera sharing its layers.
constexpr std::size_t kLooks = 2;
}  // namespace

void CachedGeometry::Draw(DrawList& list, const CameraView& view, const Painter& paint) {
    const CameraView::LookKey key = view.lookKey();
    const glm::vec2 origin = view.WorldToTarget(glm::vec3(0.0f));
    auto look = std::find_if(looks_.begin(), looks_.end(), [&](const Look& l) { return l.key == key; });
    if (look == looks_.end()) {
        if (looks_.size() >= kLooks) looks_.erase(looks_.begin());
        looks_.push_back({key, DrawList::Unclipped()});
        look = looks_.end() - 1;
        paint(look->list, origin);
        ++paints_;
    }
    list.Append(look->list, origin);
}

}  // namespace rt
