#pragma once
// What a renderer gets to draw with for one camera: the frame's draw list (target pixels, the
// camera's rectangle already clipped), the camera's projection, the frame's clocks and the art
// the game handed the renderer.
namespace rt {

struct BoxLooks;
class CameraView;
class DrawList;
class FigureArt;

struct RenderContext {
    DrawList& list;
    const CameraView& view;
    double time;          // game time: effects that freeze with the game
    double unscaledTime;  // real time: shimmer that keeps moving in a pause
    const BoxLooks& boxes;
    const FigureArt& figures;
};

}  // namespace rt
