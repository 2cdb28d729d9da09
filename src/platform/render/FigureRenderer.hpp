#pragma once
// A character drawn as an articulated figure of one kind (its looks and poses come from the
// figures the game handed the renderer), posed from its animator (on its object or a parent):
// the clip on the base layer, blended through cross-fades, with the upper-body layer laid over
// it at the layer's weight. Without an animator it holds the clip set here, which runs on its
// own when loopSeconds is set (menu dummies, posters). The object's rotation is the facing:
// identity faces +x, a half turn about y faces -x, a quarter turn faces into or out of the
// screen. Its geometry is painted once per pose and kept while the pose, look and turn hold.
#include "platform/render/CachedGeometry.hpp"
#include "platform/render/FigureArt.hpp"
#include "platform/render/Pose.hpp"
#include "platform/render/Renderer.hpp"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <cstdint>
#include <string>

namespace rt {

class FigureRenderer : public Renderer {
public:
    static void Describe(TypeDescription<FigureRenderer>& t);

    FigureKind figure{};
    int variant = 0;       // which of the kind's looks
    float height = 1.0f;   // world units, standing (a unit's collider is as tall)
    Prop carry = Prop::None;
    bool props = true;     // draws what its poses hold; off for a figure holding models of its own
    std::string clip;      // empty: the kind's resting clip
    float normalizedTime = 0.0f;
    float loopSeconds = 0.0f;
    std::string upperClip;  // layer 1 when there is no animator
    float upperTime = 0.0f;
    float upperWeight = 0.0f;

    // The pose this frame in the kind's `poses`, at game time `time` (used only without an animator).
    Pose CurrentPose(const FigurePoses& poses, double time) const;
    void Draw(RenderContext& ctx) override;
    // Paints the pose when it changed.
    bool prepares() const override { return true; }
    void Prepare(const RenderContext& ctx) override;
    // How many times its geometry was painted (for tests and benches).
    std::uint64_t paints() const { return geometry_.paints(); }

private:
    // What the kept geometry was painted from.
    struct Painted {
        Pose pose;
        const FigureLook* look = nullptr;
        glm::mat3 turn{0.0f};  // model to world, without the position
        friend bool operator==(const Painted&, const Painted&) = default;
    };
    // Finds this frame's look, pose and placing, and forgets the geometry when they changed;
    // false for a kind without figures.
    bool Place(const RenderContext& ctx);
    // The figure's drawing for this frame through the cache: painted when it must be, then
    // appended to `list` unless it is null.
    void Through(const RenderContext& ctx, DrawList* list);

    Painted painted_;
    glm::mat4 toWorld_{1.0f};
    bool prepared_ = false;  // placed by this frame's Prepare, for its Draw
    CachedGeometry geometry_;
};

}  // namespace rt
