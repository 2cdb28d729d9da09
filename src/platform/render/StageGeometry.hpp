#pragma once
// The stage drawn from its colliders' boxes. Every enabled, solid collider whose object's tag
// names one of the box looks' styles is drawn in that style, unless its object has a
// BoxRenderer of its own. Boxes are batched by layer, 8-unit chunk,
// style and depth slab: each batch is tessellated once into a cached draw list and only moved
// while the camera pans, until one of its boxes changes.
#include "platform/render/CachedGeometry.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/RenderQueue.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace rt {

class BoxCollider;
struct BoxLooks;
struct BoxStyle;

class StageGeometry {
public:
    static constexpr float kChunkWidth = 8.0f;

    // Regroups this frame's enabled colliders on active objects, in the styles of `looks`.
    void Collect(const std::vector<BoxCollider*>& colliders, const BoxLooks& looks);
    // Drops every batch: the styles they were made in are going.
    void Clear();
    // Queues the batches on the camera's layers.
    void Enqueue(int cullingMask, const CameraView& view, RenderQueue& queue);

    std::size_t batchCount() const { return batches_.size(); }
    // How many times a batch was tessellated since the start (a measure for tests and benches).
    std::uint64_t rebuilds() const;

private:
    // layer, chunk, style, depth slab (quarter units)
    using Key = std::tuple<int, int, const BoxStyle*, int>;

    class Batch final : public Drawable {
    public:
        explicit Batch(const BoxStyle& style) : style_(style) {}
        void Begin() { next_.clear(); }
        void Add(const BoxCollider& collider) { next_.push_back(&collider); }
        // True when it has boxes this frame.
        bool Commit();
        glm::vec3 SortPoint() const override { return sortPoint_; }
        void Draw(RenderContext& ctx) override;
        std::uint64_t paints() const { return cache_.paints(); }

    private:
        std::uint64_t Signature() const;

        const BoxStyle& style_;
        std::vector<const BoxCollider*> members_;
        std::vector<const BoxCollider*> next_;
        std::uint64_t signature_ = 0;
        glm::vec3 sortPoint_{0.0f};
        CachedGeometry cache_;
    };

    std::map<Key, std::unique_ptr<Batch>> batches_;
    std::uint64_t retiredPaints_ = 0;  // of batches that are gone
};

}  // namespace rt
