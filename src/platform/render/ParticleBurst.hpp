#pragma once
// A short burst of particles, started each time its object is enabled (pooled effects play
// when taken from the pool): blood, sparks, dust, smoke, blasts, electric arcs, splashes,
// pickup sparkles, the puff a vanishing body leaves, healing. Particles follow closed-form paths from
// the start time, so nothing is simulated per frame and a frame drawn twice looks the same.
#include "platform/Color.hpp"
#include "platform/render/Renderer.hpp"

#include <string>

namespace rt {

class ParticleBurst : public Renderer {
public:
    static void Describe(TypeDescription<ParticleBurst>& t);

    // "blood", "spark", "dust", "smoke", "explosion", "electric", "splash", "sparkle", "death",
    // "heal", "hit".
    std::string preset = "spark";
    Color color{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0 keeps the preset's colours
    float scale = 1.0f;
    bool loop = false;
    int seed = 0;

    // True while particles are still flying at game time `time`.
    bool Alive(double time) const;
    void Draw(RenderContext& ctx) override;

protected:
    void OnEnable() override;

private:
    double start_ = 0.0;
};

}  // namespace rt
