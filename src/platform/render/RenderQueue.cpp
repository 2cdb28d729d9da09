/*
 * Collects drawables with their sort keys, read once when added, and orders them for painting.
 */
#include "platform/render/RenderQueue.hpp"

#include "platform/render/Drawable.hpp"

#include <algorithm>

namespace rt {

void RenderQueue::Add(Drawable& drawable, float depth, Tier tier) {
    items_.push_back({&drawable, drawable.SortOrder(), depth, tier, static_cast<int>(items_.size())});
}

void RenderQueue::Sort() {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.tier != b.tier) return a.tier < b.tier;
        // std::sort doesn't keep equal items in order, so the sequence number settles ties the
        // same way each frame.
        return a.sequence < b.sequence;
    });
}

}  // namespace rt
