#pragma once
// What a renderer gets to draw with for one camera: the frame's draw list (target pixels, the
// camera's rectangle already clipped), the camera's projection and the frame's clocks.
namespace rt {

class CameraView;
class DrawList;

struct RenderContext {
    DrawList& list;
    const CameraView& view;
    double time;          // game time: effects that freeze with the game
    double unscaledTime;  // real time: shimmer that keeps moving in a pause
};

}  // namespace rt
