#pragma once
// The UI of one frame as batches. Consecutive triangles with the same texture share a batch.
#include "platform/ui/draw/UiBatch.hpp"
#include "platform/ui/draw/UiCanvas.hpp"

#include <span>
#include <vector>

namespace rt::ui {

class DrawList {
public:
    // Appends triangles (indices relative to `vertices`).
    void Add(const UiTexture* texture, std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices);
    void Clear() { batches_.clear(); }

    const std::vector<UiBatch>& batches() const { return batches_; }
    std::size_t triangleCount() const;
    void SubmitTo(UiCanvas& canvas) const;

private:
    std::vector<UiBatch> batches_;
};

}  // namespace rt::ui
