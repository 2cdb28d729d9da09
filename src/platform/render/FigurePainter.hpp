#pragma once
// Draws a posed figure as the camera sees it: limbs and body as outlined capsules in depth
// order (the far side darker), a head with hair and a face on the side it faces, what it holds,
// and a shadow on the ground. The figure turns in 3D, so facing left, right, into the wall or
// out of the screen all read right.
#include "platform/render/FigureLook.hpp"
#include "platform/render/Pose.hpp"
#include "platform/render/Skeleton.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace rt {

class CameraView;
class DrawList;

class FigurePainter {
public:
    // `modelToWorld` maps the skeleton's space (one unit standing height) into the world.
    FigurePainter(DrawList& list, const CameraView& view, const glm::mat4& modelToWorld, const FigureLook& look,
                  const Pose& pose);
    void Paint(const Skeleton& skeleton);

private:
    enum class Part { LegLeft, LegRight, ArmLeft, ArmRight, Torso, Belly, Head };

    glm::vec2 At(const glm::vec3& model) const;
    float Depth(const glm::vec3& model) const;
    float Px(float model) const { return model * pixelsPerModelUnit_; }
    Color Shade(Color c, float tone = 1.0f) const;
    void Capsule(const glm::vec3& a, const glm::vec3& b, float radius, Color fill);
    void Ball(const glm::vec3& at, float radius, Color fill);

    void Shadow();
    void Leg(int side, float tone);
    void Arm(int side, float tone);
    void Torso();
    void Belly();
    void Blade(int side, float tone);
    void Head();
    void Hair(glm::vec2 center, float r, float sideness, bool facesCamera, float dir);
    void Features(float r);
    // The balaclava's eye slit, width pixels across.
    void MaskSlit(float r, float width);
    // In the left hand (index 0), along the forearm.
    void HeldProp(float tone);
    void MuzzleFlash(glm::vec2 tip, glm::vec2 along, float size);

    DrawList& list_;
    const CameraView& view_;
    glm::mat4 toWorld_;
    const FigureLook& look_;
    const Pose& pose_;
    const Skeleton* k_ = nullptr;
    float pixelsPerModelUnit_;
    float outline_;
    float depth_;  // of the figure's root, for the depth cue
};

}  // namespace rt
