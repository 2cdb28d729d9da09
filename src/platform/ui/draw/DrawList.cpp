/*
 * Gathers triangles into batches and hands them to a canvas in the order they were added.
 */
#include "platform/ui/draw/DrawList.hpp"

namespace rt::ui {

void DrawList::Add(const UiTexture* texture, std::span<const UiVertex> vertices,
                   std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    // Only the last batch can grow: textures A, B, A give three batches, so later shapes stay
    // drawn over earlier ones.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back(UiBatch{texture, {}, {}});
    UiBatch& batch = batches_.back();
    // With 4 vertices already in the batch, indices 0 1 2 become 4 5 6.
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices) batch.indices.push_back(base + i);
}

std::size_t DrawList::triangleCount() const {
    std::size_t n = 0;
    for (const UiBatch& b : batches_) n += b.indices.size() / 3;
    return n;
}

void DrawList::SubmitTo(UiCanvas& canvas) const {
    for (const UiBatch& b : batches_) canvas.Draw(b);
}

}  // namespace rt::ui
