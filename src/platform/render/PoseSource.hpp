#pragma once
// What a figure is doing, for drawing: the clip playing on a layer of its animator and how far
// through it is. The animator implements this; a FigureRenderer finds it on its object or a
// parent. Layer 0 is the whole body, layer 1 the upper body laid over it.
#include <optional>
#include <string>

namespace rt {

struct ClipPlay {
    std::string clip;
    float normalizedTime = 0.0f;  // 0 at the start, 1 at the end of one pass; loops count on
    float weight = 1.0f;
};

class PoseSource {
public:
    virtual ~PoseSource() = default;
    // Nothing when the layer plays no clip.
    virtual std::optional<ClipPlay> Playing(int layer) const = 0;
};

}  // namespace rt
