// Where a hero stands after his first frame, placed before it or not.
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "units/UnitPlayer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Both cases start from a transform at 5, so a result of 3 can only come from SetUnitPos.
TEST(UnitPlayer, FirstFrameKeepsAPlacementMadeBeforeItElseTakesTheTransform) {
    struct Case {
        std::string name;
        std::optional<glm::vec3> placed;  // by SetUnitPos while the hero is still hidden
        glm::vec3 expected;
    };
    const glm::vec3 authored{5, 0, 0};
    const std::vector<Case> cases = {
        {"placed while hidden, then shown", glm::vec3{3, 1.5f, 0}, {3, 1.5f, 0}},
        {"never placed", std::nullopt, authored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps the heroes apart.
        rt::Engine engine;
        auto* go = rt::GameObject::Create("Hero");
        go->transform()->SetPosition(authored);
        auto* hero = go->AddComponent<UnitPlayer>();
        go->SetActive(false);
        // This step passes while the hero is hidden, so his first frame is still to come when he
        // is placed.
        engine.Step(1.0 / 60.0);
        if (c.placed) hero->SetUnitPos(*c.placed);
        go->SetActive(true);
        engine.Step(1.0 / 60.0);
        // The unit's own position and the transform have to agree, whichever of them supplied the
        // place.
        EXPECT_EQ(hero->UnitPos, c.expected);
        EXPECT_EQ(go->transform()->position(), c.expected);
    }
}

}  // namespace
