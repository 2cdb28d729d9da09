#pragma once
// A short burst of particles, started each time its object is enabled (pooled effects play
// when taken from the pool): blood, sparks, dust, smoke, blasts, electric arcs, splashes,
// pickup sparkles, the puff a vanishing body leaves, healing, muzzle flashes, pellets, tracers,
// flames, lightning bolts, stars circling a dizzy head. Particles follow closed-form paths from
// the start time, so nothing is simulated per frame and a frame drawn twice looks the same.
// A burst flies the preset's way turned by `turn`; with `facing` that way is measured from the
// object's forward (+x), so a shot carried by a unit flies the way the unit faces.
#include "platform/Color.hpp"
#include "platform/render/Renderer.hpp"

#include <string>

namespace rt {

class ParticleBurst : public Renderer {
public:
    static void Describe(TypeDescription<ParticleBurst>& t);

    // "blood", "spark", "dust", "smoke", "explosion", "electric", "splash", "sparkle", "death",
    // "heal", "hit"; flying forward: "flash", "pellets", "tracer", "flame", "puff", "bolt",
    // "swing"; "fire" (flames licking up) and "dizzy" (stars circling).
    std::string preset = "spark";
    Color color{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0 keeps the preset's colours
    float scale = 1.0f;
    bool loop = false;
    int seed = 0;
    float turn = 0.0f;    // degrees added to the preset's direction, toward up
    bool facing = false;  // directions measured from the object's forward rather than the world's +x

    // True while particles are still flying at game time `time`.
    bool Alive(double time) const;
    void Draw(RenderContext& ctx) override;

protected:
    void OnEnable() override;

private:
    // One burst's particles, `age` seconds after it was let go.
    void DrawBurst(RenderContext& ctx, int burst, double age) const;

    double start_ = 0.0;
};

}  // namespace rt
