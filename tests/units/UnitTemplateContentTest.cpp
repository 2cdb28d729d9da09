// The unit templates at the paths the object pool loads them from: each zombie and NPC is there,
// takes the tag and layer of its side (zombies and hostile humans where rays find them,
// survivors where they pass over), has a hit box as big as the body drawn, and looks like no
// other template. The stages place these templates instead of writing units out.
#include "app/GameTypes.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/DocumentParser.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/FigureLooks.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "presentation/GameArt.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitZombie.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The unit pools: folder "Prefab/Chr", Zombie_000 ... Zombie_008 and Npc_001 ... Npc_003.
std::vector<std::string> PoolUnitNames(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        std::string number = std::to_string(i);
        names.push_back(stem + std::string(3 - number.size(), '0') + number);
    }
    return names;
}

class UnitTemplateContent : public ::testing::Test {
protected:
    UnitTemplateContent() { RegisterGameTypes(registry); }

    UnitBase* Place(const std::string& name, glm::vec3 at) {
        auto prefab = library.LoadTemplate("Prefab/Chr/" + name);
        if (!prefab) return nullptr;
        rt::GameObject* go = rt::Instantiate(*prefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return go->GetComponent<UnitBase>();
    }

    // Checks one unit template and answers its look.
    int Check(UnitBase& unit) {
        const rt::GameObject& go = *unit.gameObject();
        const auto* npc = unit.GetComponent<UnitNpc>();
        const bool hostile = unit.GetComponent<UnitZombie>() || (npc && npc->bEnemy);
        EXPECT_EQ(go.tag(), hostile ? "Enemy" : "Human");
        // A ray along the stage from the left, at mid-height, with the default mask.
        const glm::vec3 at = unit.transform()->position();
        rt::RaycastHit hit;
        const bool found = rt::Physics::Raycast(at + glm::vec3(-2.0f, unit.Size.y * 0.5f, 0.0f), {1, 0, 0}, 4.0f,
                                                rt::Physics::kDefaultRaycastLayers, hit);
        EXPECT_EQ(found && hit.gameObject() == &go, hostile) << "layer " << go.layer();

        const auto* box = unit.GetComponent<rt::BoxCollider>();
        const auto* figure = unit.GetComponent<rt::FigureRenderer>();
        if (!box || !figure) {
            ADD_FAILURE() << "no hit box or no figure";
            return -1;
        }
        EXPECT_FLOAT_EQ(box->size().x, unit.Size.x);
        EXPECT_FLOAT_EQ(box->size().y, unit.Size.y);
        EXPECT_FLOAT_EQ(box->center().y, unit.Size.y * 0.5f) << "the box stands on the floor";
        const auto looks = GameArt::LooksOf(figure->figure);
        if (!looks) {
            ADD_FAILURE() << "no looks for the figure";
            return -1;
        }
        EXPECT_NEAR(figure->height * looks->ForVariant(figure->variant).scale, unit.Size.y, 1e-4f)
            << "the body drawn is as tall as the hit box";

        EXPECT_EQ(unit.tm_Ray.size(), 2u);
        for (const auto& ray : unit.tm_Ray) {
            EXPECT_TRUE(ray && ray->parent() == unit.transform()) << "a probe without its ray point on the unit";
        }
        return figure->variant;
    }

    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};
};

TEST_F(UnitTemplateContent, EveryPooledUnitIsATemplateOfItsSideWithAHitBoxAsBigAsItsBodyAndALookOfItsOwn) {
    float x = 0.0f;
    for (const auto& [stem, names] : {std::pair{"Zombie", PoolUnitNames("Zombie_", 0, 8)},
                                      std::pair{"Npc", PoolUnitNames("Npc_", 1, 3)}}) {
        std::set<int> looks;
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            x += 10.0f;  // apart, so each ray meets one unit only
            UnitBase* unit = Place(name, {x, 0.0f, 0.0f});
            ASSERT_NE(unit, nullptr) << "no template with a unit";
            EXPECT_EQ(unit->gameObject()->name(), name);
            EXPECT_EQ(std::string(stem) == "Zombie", unit->GetComponent<UnitZombie>() != nullptr);
            looks.insert(Check(*unit));
        }
        EXPECT_EQ(looks.size(), names.size()) << stem << " templates that look alike";
    }
}

// Every unit component a stage file writes out itself, rather than placing a template.
std::vector<std::string> UnitsWrittenOut(const nlohmann::json& entry, const std::string& where) {
    std::vector<std::string> found;
    if (!entry.is_object()) return found;
    for (const auto& component : entry.value("components", nlohmann::json::array()))
        for (const char* unit : {"UnitZombie", "UnitNpc", "UnitPlayer", "UnitAnimation"})
            if (component.value("component", "") == unit) found.push_back(where + ": " + unit);
    for (const char* list : {"objects", "children", "overrides"}) {
        const auto& entries = entry.value(list, nlohmann::json::array());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto more = UnitsWrittenOut(entries[i], where + "/" + list + "/" + std::to_string(i));
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

TEST(StageUnits, StagesPlaceUnitTemplatesInsteadOfWritingUnitsOut) {
    int stages = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(KESTRUNE_CONTENT_DIR) / "Scenes")) {
        if (!file.path().filename().string().starts_with("Stage_")) continue;
        ++stages;
        std::stringstream text;
        text << std::ifstream(file.path()).rdbuf();
        EXPECT_EQ(UnitsWrittenOut(rt::DocumentParser::Parse(text.str(), file.path().string()), ""),
                  std::vector<std::string>{})
            << file.path();
    }
    EXPECT_GT(stages, 0);
}

}  // namespace
