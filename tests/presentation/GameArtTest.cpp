// The game's art as the renderer is handed it: every kind of figure with its looks from content
// and its pose table, and box looks that have a style for every style name content uses (the
// game's content and the renderer's test stage alike), so no box falls back to plain by a typo.
#include "app/GameTypes.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/time/Engine.hpp"
#include "presentation/GameArt.hpp"
#include "presentation/figures/PoseTable.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every "style" a BoxRenderer or a Material names under `root`, with the file naming it.
void StylesNamedIn(const nlohmann::json& j, const std::string& file, std::set<std::pair<std::string, std::string>>& out) {
    if (j.is_object()) {
        const bool styled = j.value("component", "") == "BoxRenderer" || j.value("asset", "") == "Material";
        if (styled && j.contains("style")) out.insert({j["style"].get<std::string>(), file});
        for (const auto& [key, value] : j.items()) StylesNamedIn(value, file, out);
    } else if (j.is_array()) {
        for (const auto& value : j) StylesNamedIn(value, file, out);
    }
}

std::set<std::pair<std::string, std::string>> StylesNamedIn(const fs::path& root) {
    std::set<std::pair<std::string, std::string>> styles;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        StylesNamedIn(nlohmann::json::parse(text.str(), nullptr, true, true), entry.path().string(), styles);
    }
    return styles;
}

class GameArtHandOver : public ::testing::TestWithParam<const char*> {
protected:
    GameArtHandOver() { RegisterGameTypes(registry); }

    rt::TypeRegistry registry;
    rt::Engine engine;
    rt::OffscreenBackend backend{{64, 36}};
    rt::RenderSystem renderer{engine, backend};
};

TEST_P(GameArtHandOver, EveryKindAndEveryStyleContentNames) {
    const fs::path root = GetParam();
    rt::ContentLibrary library(registry, root);
    GameArt::HandTo(renderer);
    for (rt::FigureKind kind : {GameArt::Hero, GameArt::Zombie, GameArt::Survivor, GameArt::ZombieRunner, GameArt::ZombieJumper,
                                GameArt::ZombieCutter, GameArt::ZombieBomber, GameArt::ZombieBrute}) {
        const rt::FigureArt::Figure* figure = renderer.figures().Find(kind);
        ASSERT_NE(figure, nullptr) << static_cast<int>(kind);
        EXPECT_FALSE(figure->looks->looks.empty());
        EXPECT_EQ(figure->poses, GameArt::PosesOf(kind));
    }
    EXPECT_EQ(GameArt::PosesOf(GameArt::Hero), GameArt::PosesOf(GameArt::Survivor));
    EXPECT_NE(GameArt::PosesOf(GameArt::Hero), GameArt::PosesOf(GameArt::Zombie));
    // Every kind of zombie moves its own way in the zombies' looks.
    for (rt::FigureKind kind : {GameArt::ZombieRunner, GameArt::ZombieJumper, GameArt::ZombieCutter, GameArt::ZombieBomber,
                                GameArt::ZombieBrute}) {
        EXPECT_NE(GameArt::PosesOf(kind), GameArt::PosesOf(GameArt::Zombie)) << static_cast<int>(kind);
        EXPECT_EQ(renderer.figures().Find(kind)->looks, renderer.figures().Find(GameArt::Zombie)->looks);
    }
    EXPECT_EQ(GameArt::PosesOf(rt::FigureKind{8}), nullptr);

    const auto boxes = library.Load<rt::BoxLooks>("Looks/Boxes");
    ASSERT_TRUE(boxes);
    const auto named = StylesNamedIn(root);
    EXPECT_FALSE(named.empty());
    for (const auto& [style, file] : named) EXPECT_NE(boxes->Find(style), nullptr) << style << " in " << file;
}

INSTANTIATE_TEST_SUITE_P(Contents, GameArtHandOver,
                         ::testing::Values(KESTRUNE_CONTENT_DIR, KESTRUNE_TEST_DIR "/fixtures/render-stage"),
                         [](const auto& info) { return info.index == 0 ? std::string("Game") : std::string("TestStage"); });

// A content folder without looks runs with nothing handed over: plain boxes, no figures.
TEST(GameArt, ContentWithoutLooksHandsNothingOver) {
    rt::TypeRegistry registry;
    RegisterGameTypes(registry);
    rt::Engine engine;
    rt::OffscreenBackend backend{{64, 36}};
    rt::RenderSystem renderer{engine, backend};
    rt::ContentLibrary library(registry, KESTRUNE_TEST_DIR "/fixtures/content");
    GameArt::HandTo(renderer);
    EXPECT_EQ(renderer.figures().Find(GameArt::Hero), nullptr);
    EXPECT_EQ(renderer.figures().Find(GameArt::Zombie), nullptr);
}

}  // namespace
