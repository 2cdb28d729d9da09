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

struct Kind {
    rt::FigureKind kind;
    std::string_view name;
    const char* looks;  // resource path
    const PoseTable& poses;
};

const std::array<Kind, 3>& Kinds() {
    static const HumanPoses people;
    static const ZombiePoses zombies;
    static const std::array<Kind, 3> kinds{{{GameArt::Hero, "Hero", "Looks/Hero", people},
                                            {GameArt::Zombie, "Zombie", "Looks/Zombie", zombies},
                                            {GameArt::Survivor, "Survivor", "Looks/Survivor", people}}};
    return kinds;
}

}  // namespace

void GameArt::Register(rt::TypeRegistry& registry) {
    const auto& kinds = Kinds();
    registry.Enum<rt::FigureKind>("FigureKind", {{kinds[0].name, kinds[0].kind}, {kinds[1].name, kinds[1].kind},
                                                 {kinds[2].name, kinds[2].kind}});
}

void GameArt::HandTo(rt::RenderSystem& renderer) {
    auto boxes = rt::Resources::Load<rt::BoxLooks>("Looks/Boxes");
    if (!boxes) spdlog::info("no box looks 'Looks/Boxes': boxes are drawn plain");
    renderer.SetBoxLooks(std::move(boxes));
    for (const Kind& kind : Kinds()) {
        if (auto looks = rt::Resources::Load<rt::FigureLooks>(kind.looks))
            renderer.figures().Add(kind.kind, std::move(looks), kind.poses);
        else
            spdlog::info("no figure looks '{}': {} figures are not drawn", kind.looks, kind.name);
    }
}

namespace {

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
