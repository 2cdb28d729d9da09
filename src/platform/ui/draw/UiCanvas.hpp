#pragma once
// What a render backend implements to show the UI: it receives the frame's batches in drawing
// order, already in window pixels and already clipped, and blends them over the stage with
// straight alpha.
#include "platform/ui/draw/UiBatch.hpp"

namespace rt::ui {

class UiCanvas {
public:
    virtual ~UiCanvas() = default;
    virtual void Draw(const UiBatch& batch) = 0;
};

}  // namespace rt::ui
