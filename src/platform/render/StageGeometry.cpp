/*
 * Groups solid colliders that have a style into batches, so that unchanged boxes keep their
 * painted geometry. Collect refills the batches' pending lists and commits them; a batch whose
 * boxes differ from last time invalidates its cache, and Draw later paints through that cache.
 * Batches hold plain pointers to colliders and styles, so both must outlive any Draw that follows
 * Collect.
 */
#include "platform/render/StageGeometry.hpp"

#include "platform/physics/BoxCollider.hpp"
#include "platform/render/BoxLooks.hpp"
#include "platform/render/BoxPainter.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

namespace {
// An FNV-1a step taken on a whole 64-bit word; the result depends on the order of the values.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 1099511628211ull; }

std::uint64_t Bits(const glm::vec3& v) {
    std::uint32_t w[3];
    std::memcpy(w, &v, sizeof w);
    return (static_cast<std::uint64_t>(w[0]) << 32 | w[1]) ^ (static_cast<std::uint64_t>(w[2]) * 0x9E3779B97F4A7C15ull);
}
}  // namespace

void StageGeometry::Collect(const std::vector<BoxCollider*>& colliders, const BoxLooks& looks) {
    for (auto& [key, batch] : batches_) batch->Begin();
    for (const BoxCollider* c : colliders) {
        if (c->isTrigger() || c->GetComponent<BoxRenderer>()) continue;
        const BoxStyle* style = looks.Find(c->tag());
        if (!style) continue;
        glm::vec3 center = c->transform()->TransformPoint(c->center());
        // Floor, not a cast, keeps chunks equally wide across zero: x = -0.5 falls in chunk -1, x
        // = 0.5 in chunk 0. A z of 1.3 gives slab 5.
        Key key{c->gameObject()->layer(), static_cast<int>(std::floor(center.x / kChunkWidth)), style,
                static_cast<int>(std::lround(center.z * 4.0f))};
        auto& batch = batches_[key];
        if (!batch) batch = std::make_unique<Batch>(*style);
        batch->Add(*c);
    }
    std::erase_if(batches_, [this](auto& entry) {
        if (entry.second->Commit()) return false;
        // Keeps the batch's count before it is destroyed, so rebuilds() never drops.
        retiredPaints_ += entry.second->paints();
        return true;
    });
}

void StageGeometry::Clear() {
    for (const auto& [key, batch] : batches_) retiredPaints_ += batch->paints();
    batches_.clear();
}

std::uint64_t StageGeometry::rebuilds() const {
    std::uint64_t total = retiredPaints_;
    for (const auto& [key, batch] : batches_) total += batch->paints();
    return total;
}

void StageGeometry::Enqueue(int cullingMask, const CameraView& view, RenderQueue& queue) {
    for (auto& [key, batch] : batches_)
        if (cullingMask & (1 << std::get<0>(key))) queue.Add(*batch, view.Depth(batch->SortPoint()), RenderQueue::Tier::Stage);
}

std::uint64_t StageGeometry::Batch::Signature() const {
    std::uint64_t h = 14695981039346656037ull;
    for (const BoxCollider* c : next_) {
        h = Mix(h, reinterpret_cast<std::uintptr_t>(c));
        h = Mix(h, c->transform()->version());
        h = Mix(h, Bits(c->center()));
        h = Mix(h, Bits(c->size()));
    }
    return h;
}

bool StageGeometry::Batch::Commit() {
    if (next_.empty()) return false;
    std::uint64_t signature = Signature();
    // The list comparison catches different colliders even if their hashes collide; the signature
    // catches the same colliders moved or resized.
    if (signature != signature_ || next_ != members_) {
        members_.swap(next_);
        signature_ = signature;
        cache_.Invalidate();
        glm::vec3 sum(0.0f);
        for (const BoxCollider* c : members_) sum += c->worldBox().center;
        sortPoint_ = sum / static_cast<float>(members_.size());
        // Back onto the key's quarter steps: a mean of 1.3 sorts at 1.25.
        sortPoint_.z = std::round(sortPoint_.z * 4.0f) / 4.0f;
    }
    return true;
}

void StageGeometry::Batch::Draw(RenderContext& ctx) {
    cache_.Draw(ctx.list, ctx.view, [&](DrawList& list, glm::vec2 shift) {
        for (const BoxCollider* c : members_) BoxPainter::Paint(list, ctx.view, shift, c->worldBox(), style_, 0.0);
    });
}

}  // namespace rt
