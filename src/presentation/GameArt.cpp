/*
 * Ties each figure kind to its name, looks and pose table in one fixed list. Registration, the
 * hand-over to the renderer and the lookups all read that list, so the drawn figure and whatever
 * asks for its pose use the same art.
 */
#include "presentation/GameArt.hpp"

#include "platform/content/Resources.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/render/BoxLooks.hpp"
#include "platform/render/RenderSystem.hpp"
#include "presentation/figures/HumanPoses.hpp"
#include "presentation/figures/ZombiePoses.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <string_view>

namespace {

// Holds the pose table by reference, so the table has to outlive the entry.
struct Kind {
    rt::FigureKind kind;
    std::string_view name;
    const char* looks;  // resource path
    const PoseTable& poses;
};

// The pose tables are statics declared ahead of the list that refers to them, built once on the
// first call. Pointers and references into either therefore stay good after the call returns.
const std::array<Kind, 8>& Kinds() {
    using Style = ZombiePoses::Style;
    static const HumanPoses people;
    static const ZombiePoses shamblers(Style::Shambler), runners(Style::Runner), jumpers(Style::Jumper),
        cutters(Style::Cutter), bombers(Style::Bomber), brutes(Style::Brute);
    static const std::array<Kind, 8> kinds{{{GameArt::Hero, "Hero", "Looks/Hero", people},
                                            {GameArt::Zombie, "Zombie", "Looks/Zombie", shamblers},
                                            {GameArt::Survivor, "Survivor", "Looks/Survivor", people},
                                            {GameArt::ZombieRunner, "ZombieRunner", "Looks/Zombie", runners},
                                            {GameArt::ZombieJumper, "ZombieJumper", "Looks/Zombie", jumpers},
                                            {GameArt::ZombieCutter, "ZombieCutter", "Looks/Zombie", cutters},
                                            {GameArt::ZombieBomber, "ZombieBomber", "Looks/Zombie", bombers},
                                            {GameArt::ZombieBrute, "ZombieBrute", "Looks/Zombie", brutes}}};
    return kinds;
}

}  // namespace

void GameArt::Register(rt::TypeRegistry& registry) {
    const auto& k = Kinds();
    // Entries are written out by index, so a new kind needs a line here as well as a larger array
    // in Kinds.
    registry.Enum<rt::FigureKind>("FigureKind", {{k[0].name, k[0].kind}, {k[1].name, k[1].kind}, {k[2].name, k[2].kind},
                                                 {k[3].name, k[3].kind}, {k[4].name, k[4].kind}, {k[5].name, k[5].kind},
                                                 {k[6].name, k[6].kind}, {k[7].name, k[7].kind}});
}

void GameArt::HandTo(rt::RenderSystem& renderer) {
    auto boxes = rt::Resources::Load<rt::BoxLooks>("Looks/Boxes");
    if (!boxes) spdlog::info("no box looks 'Looks/Boxes': boxes are drawn plain");
    // Handed over even when null, which is how the renderer learns to draw plain boxes.
    renderer.SetBoxLooks(std::move(boxes));
    for (const Kind& kind : Kinds()) {
        // The six zombie kinds load the same looks and differ only in their poses; if those looks
        // are missing, each kind is reported separately.
        if (auto looks = rt::Resources::Load<rt::FigureLooks>(kind.looks))
            renderer.figures().Add(kind.kind, std::move(looks), kind.poses);
        else
            spdlog::info("no figure looks '{}': {} figures are not drawn", kind.looks, kind.name);
    }
}

namespace {

// Matches by kind rather than by position, so the list's order does not matter here.
const Kind* Find(rt::FigureKind kind) {
    for (const Kind& known : Kinds())
        if (known.kind == kind) return &known;
    return nullptr;
}

}  // namespace

const PoseTable* GameArt::PosesOf(rt::FigureKind kind) {
    const Kind* known = Find(kind);
    return known ? &known->poses : nullptr;
}

std::shared_ptr<const rt::FigureLooks> GameArt::LooksOf(rt::FigureKind kind) {
    const Kind* known = Find(kind);
    return known ? rt::Resources::Load<rt::FigureLooks>(known->looks) : nullptr;
}
