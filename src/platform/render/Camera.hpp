#pragma once
// An orthographic camera: what it sees is a box of 2 x orthographicSize world units high, as wide
// as its aspect, looking along its object's +z (the stage camera looks side-on into the stage).
// Cameras draw in `depth` order (ties in hierarchy order), each only the renderers on the layers
// of its cullingMask; a camera enlists with the render system while enabled.
//
// Coordinates, as the game uses them: viewport points run 0..1 across the camera's rectangle
// (z is the distance in front of the camera); screen points are pixels from the bottom-left of
// the window, y up; world points are the scene's. With a fixed aspect the camera keeps to the
// largest rectangle of that shape in its share of the window and leaves bars around it.
#include "platform/Color.hpp"
#include "platform/physics/Ray.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace rt {

class CameraView;
template <class T>
class TypeDescription;

// Stored as these integers in content.
enum class CameraClearFlags {
    Skybox = 1,      // a vertical gradient from backgroundColor, lighter at the top
    SolidColor = 2,  // backgroundColor
    Depth = 3,       // keeps what earlier cameras drew (the UI camera over the stage)
    Nothing = 4,
};

class Camera : public Behaviour {
public:
    ~Camera() override;

    static void Describe(TypeDescription<Camera>& t);

    float orthographicSize = 5.0f;
    float depth = 0.0f;
    int cullingMask = ~0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // Share of the window: x, y (from the bottom-left), width, height, all 0..1.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Width over height the picture keeps (the game is laid out for 16:9); 0 fills the rectangle.
    float fixedAspect = 16.0f / 9.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Depth cue: from fogStart to fogEnd in front of the camera, colours fade toward fogColor
    // and lose saturation. Off when fogEnd <= fogStart.
    Color fogColor{0.1f, 0.12f, 0.18f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    // Darkens the picture toward its edges, 0 (none) to 1.
    float vignette = 0.0f;

    // Projections through the current Screen size.
    CameraView View() const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    float aspect() const;
    // The camera's rectangle in screen pixels: x, y from the bottom-left, width, height.
    glm::vec4 pixelRect() const;

private:
    void Enlist() override;
    void Delist() override;
};

}  // namespace rt
