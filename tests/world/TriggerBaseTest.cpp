// The rectangle a stage area makes of its authored box, and what lies inside it.
#include "world/TriggerBase.hpp"

#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/EulerAngles.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"

#include "platform/WarningLog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The least a watching area can be.
class Area : public TriggerBase {};

// Gives each test its own engine and an area placed by hand, so the rectangle can be checked with
// plain numbers. Area_Init is left to the tests, since when it runs is part of what they check.
class TriggerBaseTest : public ::testing::Test {
protected:
    // An area at (10, 3) whose box, centred 1 right and 0.5 up of it, is 4 wide and 2 high:
    // from (9, 2.5) to (13, 4.5).
    Area* NewArea() {
        auto* go = rt::GameObject::Create("Area");
        go->transform()->SetPosition({10.0f, 3.0f, 5.0f});
        auto* box = go->AddComponent<rt::BoxCollider>();
        box->SetCenter({1.0f, 0.5f, 0.0f});
        box->SetSize({4.0f, 2.0f, 1.0f});
        auto* area = go->AddComponent<Area>();
        area->Coll_TriggerArea = box;
        return area;
    }

    rt::Engine engine;
};

TEST_F(TriggerBaseTest, TheRectangleIsTheBoxAroundThePositionAndItsEdgesAreOutside) {
    Area* area = NewArea();
    // Turned and stretched, the object still makes the box as authored.
    area->transform()->SetRotation(rt::QuatFromEuler({0.0f, 0.0f, 45.0f}));
    // Were the scale counted, the box would be 12 wide and 6 high, and the turn would tilt it; the
    // expected corners show neither is.
    area->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    area->Area_Init();
    // Left is 10 + 1 - 2 = 9 and bottom is 3 + 0.5 - 1 = 2.5. Whole and half numbers are exact in
    // a float, so plain equality holds.
    EXPECT_EQ(area->StartPos, glm::vec2(9.0f, 2.5f));
    EXPECT_EQ(area->EndPos, glm::vec2(13.0f, 4.5f));
    struct Case {
        std::string name;
        glm::vec2 pos;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"middle", {11.0f, 3.5f}, true},       {"near the lower left corner", {9.01f, 2.51f}, true},
        {"near the upper right corner", {12.99f, 4.49f}, true},
        {"on the left edge", {9.0f, 3.5f}, false}, {"on the right edge", {13.0f, 3.5f}, false},
        {"on the bottom edge", {11.0f, 2.5f}, false}, {"on the top edge", {11.0f, 4.5f}, false},
        {"at the object's own position, below the box", {10.0f, 2.0f}, false},
        {"right of it", {14.0f, 3.5f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(area->GetAreaEnter(c.pos), c.inside) << c.name;
}

TEST_F(TriggerBaseTest, TheRectangleStaysWhereItWasMadeUntilItIsMadeAgain) {
    Area* area = NewArea();
    area->Area_Init();
    // The rectangle made before the move still runs from 9 to 13. Made again it runs from 20 + 1 -
    // 2 = 19 to 23, so the two points change places.
    area->transform()->SetPosition({20.0f, 3.0f, 0.0f});
    EXPECT_TRUE(area->GetAreaEnter({11.0f, 3.5f}));
    EXPECT_FALSE(area->GetAreaEnter({21.0f, 3.5f}));
    area->Area_Init();
    EXPECT_FALSE(area->GetAreaEnter({11.0f, 3.5f}));
    EXPECT_TRUE(area->GetAreaEnter({21.0f, 3.5f}));
}

TEST_F(TriggerBaseTest, AnAreaWithoutItsBoxHoldsNothingAndSaysSo) {
    Area* area = NewArea();
    area->Area_Init();
    // The first Area_Init left a good rectangle that holds (11, 3.5). With the box gone, the
    // second must not leave that old one in force.
    area->Coll_TriggerArea.reset();
    // Made before the call it listens to, so the warning falls within its life.
    WarningLog log;
    area->Area_Init();
    EXPECT_FALSE(area->GetAreaEnter({11.0f, 3.5f}));
    EXPECT_FALSE(area->GetAreaEnter({0.0f, 0.0f}));
    EXPECT_NE(log.Text().find("no area box"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(TriggerBaseTest, ABoxOnAnotherObjectIsTakenAroundTheAreasOwnPosition) {
    Area* area = NewArea();
    auto* elsewhere = rt::GameObject::Create("Elsewhere");
    // Around its own object this box would run from (39, 8.5) to (43, 10.5). The expected corners
    // come from the area's (10, 3) instead: only centre and size are taken from the box.
    elsewhere->transform()->SetPosition({40.0f, 9.0f, 0.0f});
    auto* box = elsewhere->AddComponent<rt::BoxCollider>();
    box->SetCenter({1.0f, 0.5f, 0.0f});
    box->SetSize({4.0f, 2.0f, 1.0f});
    area->Coll_TriggerArea = box;
    area->Area_Init();
    EXPECT_EQ(area->StartPos, glm::vec2(9.0f, 2.5f));
    EXPECT_EQ(area->EndPos, glm::vec2(13.0f, 4.5f));
}

}  // namespace
