#pragma once
// The game's art, handed to the renderer at start-up: the box looks of content's "Looks/Boxes"
// (a style for each stage tag and each decor kind, and the prop clips that swing or shake) and
// the kinds of figures, each with its looks from content ("Looks/Hero", "Looks/Zombie",
// "Looks/Survivor") and its pose table. Content names the kinds in a FigureRenderer's "figure":
// Hero (0), Zombie (1, the shambler), Survivor (2), and the zombies that move their own way,
// ZombieRunner (3), ZombieJumper (4), ZombieCutter (5), ZombieBomber (6) and ZombieBrute (7), who
// wear the zombies' looks; "variant" is the zombie's template or the survivor's number.
#include "platform/render/FigureArt.hpp"

#include <memory>

namespace rt {
class RenderSystem;
class TypeRegistry;
}  // namespace rt

class PoseTable;

class GameArt {
public:
    static constexpr rt::FigureKind Hero{0}, Zombie{1}, Survivor{2}, ZombieRunner{3}, ZombieJumper{4}, ZombieCutter{5},
        ZombieBomber{6}, ZombieBrute{7};

    // The kinds' names.
    static void Register(rt::TypeRegistry& registry);
    // From the current content library; looks the content does not have are left out, and so
    // are the figures that would wear them.
    static void HandTo(rt::RenderSystem& renderer);
    // Null for a kind the game does not have.
    static const PoseTable* PosesOf(rt::FigureKind kind);
    // The kind's looks from the current content library; null for a kind the game or the content
    // does not have.
    static std::shared_ptr<const rt::FigureLooks> LooksOf(rt::FigureKind kind);
};
