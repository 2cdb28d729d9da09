#pragma once
// The top of a UI tree. Its local space is the virtual screen in UI units: origin at the centre,
// x to the right, y upward, 1280 x 720. It is drawn by the camera whose culling mask holds its
// layer (the UI camera: orthographic size 360 over the root, 16:9), through that camera's
// projection, so markers placed through the UI camera land on the same units; a root that no
// camera shows sits letterboxed on the window. Roots draw and take presses in sortingOrder.
#include "platform/content/TypeDescription.hpp"
#include "platform/render/Renderer.hpp"

namespace rt::ui {

class UiRoot : public Renderer {
public:
    static void Describe(TypeDescription<UiRoot>& t) { t.Base<Renderer>(); }

    void Draw(RenderContext& ctx) override;
};

}  // namespace rt::ui
