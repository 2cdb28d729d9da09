/*
 * Draws short particle effects from a table of presets without storing any particle. Draw turns
 * the frame time and start_, set in OnEnable, into an age, and DrawBurst computes each particle
 * afresh from its index, the burst number and the seed. Nothing is stepped between frames, so
 * skipped frames do not alter the motion. Hash supplies the variation, with separate channels for
 * lifetime, release, angle, speed and size.
 */
#include "platform/render/ParticleBurst.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Path.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace rt {

namespace {
enum class Kind { Circle, Streak, Star, Plus, Bolt, Flare, Tongue };

// The table below fills this by position, so fields must keep their order; trailing ones left out
// of a row take the defaults here.
struct Preset {
    std::string_view name;
    int count;
    float duration;  // seconds a burst lasts
    float speed;     // units per second
    float spread;    // degrees around the direction
    float direction; // degrees, 90 = up
    float gravity;   // units per second squared, up positive
    // Values at the start and end of a particle's life, blended linearly between; sizes are in
    // world units before scaling.
    float size0, size1;
    Color color0, color1;
    Kind kind;
    float tail = 0.04f;   // seconds of path a streak draws behind it
    // Share of the duration over which the particles are let go; below 0, a stream already
    // flowing that long when the burst starts.
    float stagger = 0.15f;
    float orbit = 0.0f;   // radians per second round the origin, at `speed` units away; 0 flies straight
};

// Channels come as 0..255, but alpha is already 0..1.
constexpr Color Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

constexpr std::array<Preset, 20> kPresets{{
    {"blood", 14, 0.45f, 2.4f, 120, 90, -9, 0.06f, 0.03f, Rgb(176, 22, 34), Rgb(110, 10, 20, 0.6f), Kind::Circle},
    {"spark", 12, 0.3f, 4.0f, 360, 90, -6, 0.045f, 0.02f, Rgb(255, 250, 200), Rgb(255, 140, 40, 0.3f), Kind::Streak},
    {"dust", 10, 0.6f, 0.8f, 160, 90, 0.5f, 0.08f, 0.2f, Rgb(184, 172, 150, 0.6f), Rgb(160, 150, 130, 0), Kind::Circle},
    {"smoke", 12, 1.2f, 0.6f, 60, 90, 0.8f, 0.12f, 0.4f, Rgb(96, 96, 108, 0.6f), Rgb(80, 80, 90, 0), Kind::Circle},
    {"explosion", 28, 0.6f, 4.0f, 360, 90, -2, 0.16f, 0.03f, Rgb(255, 234, 130), Rgb(220, 70, 20, 0.2f), Kind::Circle},
    {"electric", 10, 0.25f, 3.0f, 360, 90, 0, 0.05f, 0.03f, Rgb(230, 245, 255), Rgb(120, 180, 255, 0.3f), Kind::Streak},
    {"splash", 16, 0.5f, 2.5f, 100, 90, -9, 0.05f, 0.03f, Rgb(160, 214, 255, 0.9f), Rgb(80, 150, 230, 0.3f), Kind::Circle},
    {"sparkle", 10, 0.7f, 1.2f, 360, 90, 0.5f, 0.09f, 0.0f, Rgb(255, 244, 150), Rgb(255, 200, 60, 0.4f), Kind::Star},
    {"death", 18, 0.9f, 1.5f, 360, 90, 0.6f, 0.12f, 0.36f, Rgb(128, 164, 96, 0.8f), Rgb(70, 90, 60, 0), Kind::Circle},
    {"heal", 8, 1.0f, 0.8f, 50, 90, 0.3f, 0.08f, 0.06f, Rgb(130, 255, 150), Rgb(60, 200, 90, 0), Kind::Plus},
    {"hit", 8, 0.2f, 3.0f, 360, 90, 0, 0.05f, 0.02f, Rgb(255, 255, 255), Rgb(255, 220, 150, 0), Kind::Streak},
    {"flash", 2, 0.12f, 0.5f, 20, 0, 0, 0.13f, 0.06f, Rgb(255, 252, 225), Rgb(255, 190, 70, 0.8f), Kind::Flare, 0.04f, 0.05f},
    {"pellets", 14, 0.16f, 11.0f, 26, 0, -3, 0.03f, 0.02f, Rgb(255, 240, 170), Rgb(255, 150, 60, 0.3f), Kind::Streak, 0.025f},
    {"tracer", 2, 0.14f, 26.0f, 2, 0, 0, 0.035f, 0.025f, Rgb(255, 255, 220), Rgb(255, 200, 90, 0.5f), Kind::Streak, 0.07f},
    {"flame", 44, 0.55f, 4.0f, 22, 0, 1.5f, 0.04f, 0.2f, Rgb(255, 240, 160), Rgb(210, 40, 10, 0.0f), Kind::Circle, 0.04f, -0.45f},
    {"fire", 26, 0.5f, 1.4f, 44, 90, 1.2f, 0.09f, 0.02f, Rgb(255, 226, 100), Rgb(220, 50, 10, 0.3f), Kind::Tongue, 0.04f, -1.0f},
    {"puff", 16, 0.8f, 1.4f, 50, 0, 0.4f, 0.08f, 0.26f, Rgb(200, 196, 186, 0.8f), Rgb(120, 118, 112, 0), Kind::Circle},
    {"bolt", 4, 0.16f, 9.0f, 30, 0, 0, 0.02f, 0.012f, Rgb(240, 250, 255), Rgb(120, 190, 255, 0.4f), Kind::Bolt, 0.04f, -0.6f},
    {"swing", 9, 0.22f, 3.2f, 110, 40, 0, 0.04f, 0.015f, Rgb(255, 255, 255, 0.9f), Rgb(220, 230, 255, 0), Kind::Streak, 0.06f},
    {"dizzy", 5, 1.0f, 0.16f, 360, 0, 0, 0.06f, 0.06f, Rgb(255, 240, 110), Rgb(255, 210, 60), Kind::Star, 0.04f, 0.0f, 5.0f},
}};

const Preset& Find(std::string_view name) {
    for (const Preset& p : kPresets)
        if (p.name == name) return p;
    // An unknown name falls back to the second row, "spark", so reordering the table changes the
    // fallback.
    return kPresets[1];
}

// Gives a repeatable number in 0..1, both ends included. The arithmetic is unsigned, so its
// overflow wraps in a defined way.
float Hash(int seed, int i, int burst, int channel) {
    std::uint32_t h = static_cast<std::uint32_t>(seed) * 2654435761u ^ static_cast<std::uint32_t>(i) * 40503u ^
                      static_cast<std::uint32_t>(burst) * 2246822519u ^ static_cast<std::uint32_t>(channel) * 3266489917u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // The low 24 bits are kept because a float holds every integer of that size exactly.
    return static_cast<float>(h & 0xffffffu) / 16777215.0f;
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleBurst::Describe(TypeDescription<ParticleBurst>& t) {
    t.Base<Renderer>();
    t.Field("preset", &ParticleBurst::preset);
    t.Field("color", &ParticleBurst::color);
    t.Field("scale", &ParticleBurst::scale);
    t.Field("loop", &ParticleBurst::loop);
    t.Field("seed", &ParticleBurst::seed);
    t.Field("turn", &ParticleBurst::turn);
    t.Field("facing", &ParticleBurst::facing);
}

// Enabling the object again restarts the effect from age zero.
void ParticleBurst::OnEnable() { start_ = gameObject()->engine().clock().frameTime(); }

bool ParticleBurst::Alive(double time) const {
    const Preset& p = Find(preset);
    // The last particle may be let go stagger * duration late and then live a full duration:
    // "blood" lasts up to 0.45 * 1.15 = 0.5175 seconds. A negative stagger adds nothing, as its
    // particles start early.
    return loop || time - start_ <= p.duration * (1.0f + std::max(p.stagger, 0.0f));
}

void ParticleBurst::Draw(RenderContext& ctx) {
    if (!Alive(ctx.time)) return;
    const Preset& p = Find(preset);
    double age = ctx.time - start_;
    if (!loop) {
        // The burst number is fixed at 0, so a one-shot effect with the same seed scatters the
        // same way each time.
        DrawBurst(ctx, 0, age);
        return;
    }
    // A looping burst goes on while the one before it is still flying, so it never gaps.
    const int burst = static_cast<int>(age / p.duration);
    // With duration 0.55 and age 1.2 this is burst 2 at age 0.1, while burst 1 is drawn at age
    // 0.65. One earlier burst is enough as long as stagger does not exceed 1.
    age -= burst * static_cast<double>(p.duration);
    if (burst > 0) DrawBurst(ctx, burst - 1, age + p.duration);
    DrawBurst(ctx, burst, age);
}

void ParticleBurst::DrawBurst(RenderContext& ctx, int burst, double age) const {
    const Preset& p = Find(preset);
    const glm::vec3 origin = transform()->position();
    const float ppu = ctx.view.pixelsPerUnit();
    const float deg = glm::pi<float>() / 180.0f;
    // The way the burst flies, mirrored when the object faces -x.
    float base = turn;
    bool mirrored = false;
    if (facing) {
        const glm::vec3 forward = transform()->TransformDirection({1, 0, 0});
        mirrored = forward.x < 0.0f;
        // The absolute x gives only the tilt up or down; left and right are settled by the
        // mirroring below, so the tilt is not turned over twice.
        base += std::atan2(forward.y, std::abs(forward.x)) / deg;
    }
    for (int i = 0; i < p.count; ++i) {
        // Particles live 60 to 100 percent of the duration, so they do not all vanish together.
        const float life = p.duration * (0.6f + 0.4f * Hash(seed, i, burst, 0));
        // A positive stagger holds t below zero until release. A negative one puts the particle
        // ahead: "flame" starts with some up to 0.45 * 0.55 = 0.2475 seconds into their flight.
        const float t = static_cast<float>(age) - p.stagger * p.duration * Hash(seed, i, burst, 1);
        if (t < 0.0f || t > life) continue;
        // The spread is the full width of the fan: 120 around 90 gives 30 to 150 degrees.
        float a = (p.direction + base + p.spread * (Hash(seed, i, burst, 2) - 0.5f)) * deg;
        // Reflects the angle left to right and keeps its height: 40 degrees becomes 140.
        if (mirrored) a = glm::pi<float>() - a;
        const float speed = p.speed * scale * (0.45f + 0.55f * Hash(seed, i, burst, 3));
        glm::vec3 v(std::cos(a) * speed, std::sin(a) * speed, 0.0f);
        // Position comes straight from the elapsed time. Gravity is scaled like speed, so a bigger
        // effect keeps the same arc shape.
        glm::vec3 at = origin + v * t + glm::vec3(0, 0.5f * p.gravity * scale * t * t, 0);
        if (p.orbit > 0.0f) {  // round the origin on a flattened ring, the near half lower
            const float round = a + p.orbit * t;
            // The radius uses the preset's speed without the random factor, so the particles share
            // one ring; "dizzy" at scale 1 is 0.16 units wide each way and 0.056 high.
            at = origin + glm::vec3(std::cos(round), 0.35f * std::sin(round), 0.0f) * (p.speed * scale);
            v = glm::vec3(-std::sin(round), 0.35f * std::cos(round), 0.0f) * (p.speed * scale * p.orbit);
        }
        const float u = t / life;
        Color c = Mix(p.color0, p.color1, u);
        // A tint replaces the preset's hue but multiplies its alpha, so the particle still fades
        // as the preset says.
        if (color.a > 0.0f) c = {color.r, color.g, color.b, c.a * color.a};
        // In pixels from here on, varied from 0.7 to 1.3 times the preset's size.
        const float size = (p.size0 + (p.size1 - p.size0) * u) * scale * (0.7f + 0.6f * Hash(seed, i, burst, 4)) * ppu;
        const glm::vec2 q = ctx.view.WorldToTarget(at);
        switch (p.kind) {
            case Kind::Circle: ctx.list.FillCircle(q, size, c); break;
            case Kind::Streak: {
                glm::vec3 velocity = v + glm::vec3(0, p.gravity * scale * t, 0);
                // A streak trails back along its path, never past where it was let go.
                glm::vec2 tail = ctx.view.WorldToTarget(at - velocity * std::min(p.tail, t));
                ctx.list.Line(tail, q, c, size);
                break;
            }
            case Kind::Bolt: {  // a jagged line from the origin, re-struck every few frames
                const glm::vec2 from = ctx.view.WorldToTarget(origin);
                // across is as long as along, so the jag below is a share of the bolt's length, up
                // to 0.11 to either side.
                const glm::vec2 along = q - from, across(-along.y, along.x);
                // Changes every 0.025 seconds of the particle's time and feeds the seed, so the
                // shape holds between strikes.
                const int strike = static_cast<int>(t * 40.0f);
                std::array<glm::vec2, 6> path;
                for (int j = 0; j < 6; ++j) {
                    const float k = j / 5.0f;
                    // The first point stays on the origin; the other five, including the far end,
                    // are displaced.
                    const float jag = j == 0 ? 0.0f : 0.22f * (Hash(seed + strike, i, burst, 5 + j) - 0.5f);
                    path[j] = from + along * k + across * jag;
                }
                ctx.list.StrokePolyline(path, c, size, false);
                break;
            }
            case Kind::Star: ctx.list.FillPolygon(Path::Star(q, size, size * 0.4f, 4), c); break;
            case Kind::Tongue: {  // a flame licking the way it rises, hot at its root
                glm::vec3 velocity = v + glm::vec3(0, p.gravity * scale * t, 0);
                // A short step along the velocity is projected, which gives the direction on the
                // target rather than in the world.
                glm::vec2 along = ctx.view.WorldToTarget(at + velocity * 0.01f) - q;
                const float len = glm::length(along);
                // A particle with almost no motion on the target gets a fixed direction instead of
                // a division by nearly zero.
                along = len > 1e-4f ? along / len : glm::vec2(0, -1);
                const glm::vec2 across(-along.y, along.x);
                // The base is 1.9 sizes wide and the tip 2.6 sizes out; the circle drawn next
                // rounds off the root.
                const std::array<glm::vec2, 3> tongue{q + across * (size * 0.95f), q + along * (size * 2.6f), q - across * (size * 0.95f)};
                ctx.list.FillPolygon(tongue, c);
                ctx.list.FillCircle(q, size, c);
                ctx.list.FillCircle(q, size * 0.5f, Mix(c, {1, 1, 0.8f, c.a}, 0.5f));
                break;
            }
            case Kind::Flare:  // a glow, a many-pointed star and a white-hot core
                // Painted from the back forward: the glow must come first or it would tint the
                // star and core.
                ctx.list.FillCircle(q, size * 1.5f, {c.r, c.g * 0.8f, c.b * 0.5f, c.a * 0.3f});
                ctx.list.FillPolygon(Path::Star(q, size, size * 0.38f, 7), c);
                ctx.list.FillCircle(q, size * 0.3f, {1, 1, 1, c.a});
                break;
            case Kind::Plus:
                // Two bars, each 2 sizes long and 0.6 sizes thick, cross at the particle's
                // position.
                ctx.list.FillRect({{q.x - size, q.y - size * 0.3f}, {q.x + size, q.y + size * 0.3f}}, c);
                ctx.list.FillRect({{q.x - size * 0.3f, q.y - size}, {q.x + size * 0.3f, q.y + size}}, c);
                break;
        }
    }
}

}  // namespace rt
