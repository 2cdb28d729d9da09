// The stage-preparation aids: children ordered by name, positions on a grid; in play both switch
// themselves off.
#include "world/Snap.hpp"
#include "world/TransformChildSort.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include "support/StageRig.hpp"

#include <string>
#include <vector>

namespace {

// Checks the two aids both when called directly and when left to run in play. ChildSort and Snap
// do their work when a test calls them, whereas the same components on an active object disable
// themselves and leave order and position alone.
class StageAuthoringAidsTest : public StageRig {};

std::vector<std::string> ChildNames(const rt::Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i) names.push_back(parent.GetChild(i)->gameObject()->name());
    return names;
}

TEST_F(StageAuthoringAidsTest, ChildSortOrdersChildrenByNameWhereTheyStood) {
    auto* parent = rt::GameObject::Create("BG_Coll@3");
    parent->transform()->SetPosition({24.0f, 0.0f, 0.0f});
    // Names sort as plain text, so Door@10 comes before Door@2 because '1' is less than '2'. The
    // repeated Door@10 shows that equal names both survive.
    const std::vector<std::string> names{"Zombie", "Door@10", "Door@2", "Coin", "Door@10", "Ammo"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* child = rt::GameObject::Create(names[i]);
        child->transform()->SetParent(parent->transform());
        // World positions, with the parent at x 24: Zombie at 20 sits at local -4. The sort must
        // keep these while it changes the order.
        child->transform()->SetPosition({20.0f + i, 1.5f, 0.0f});
    }
    TransformChildSort::ChildSort(*parent->transform());
    EXPECT_EQ(ChildNames(*parent->transform()),
              (std::vector<std::string>{"Ammo", "Coin", "Door@10", "Door@10", "Door@2", "Zombie"}));
    EXPECT_EQ(parent->transform()->Find("Zombie")->position(), glm::vec3(20.0f, 1.5f, 0.0f));
    EXPECT_EQ(parent->transform()->Find("Ammo")->position(), glm::vec3(25.0f, 1.5f, 0.0f));
    EXPECT_EQ(rt::GameObject::Find("tmpSortTransform"), nullptr) << "the temporary holder is gone";
}

TEST_F(StageAuthoringAidsTest, SnapTruncatesEachCoordinateToTheGrid) {
    struct Case {
        glm::vec3 in, out;
        float step;
    };
    // Each coordinate is cut to whole steps toward zero: 3.74 by 0.5 is 7.48 steps, so 7 steps or
    // 3.5, and -0.6 is -1.2 steps, so -0.5.
    const Case cases[] = {
        {{1.26f, 0.3f, 0.0f}, {1.2f, 0.3f, 0.0f}, 0.1f},       // a hair under a step counts as on it
        {{-1.26f, -0.04f, 2.0f}, {-1.2f, 0.0f, 2.0f}, 0.1f},   // toward zero
        {{7.9f, 3.74f, -0.6f}, {7.5f, 3.5f, -0.5f}, 0.5f},
    };
    for (const Case& c : cases) {
        const glm::vec3 got = Snap::Snapped(c.in, c.step);
        // Compared with a tolerance because multiples of 0.1 have no exact float value.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], c.out[k], 1e-5f) << c.in[k] << " by " << c.step;
    }
    auto* go = rt::GameObject::Create("Crate");
    // Kept inactive so that the component does not start and switch itself off; the snap is called
    // by hand.
    go->SetActive(false);
    go->transform()->SetPosition({3.33f, 1.58f, 0.0f});
    go->AddComponent<Snap>()->Editor_Snap();
    EXPECT_NEAR(go->transform()->position().x, 3.3f, 1e-5f);
    EXPECT_NEAR(go->transform()->position().y, 1.5f, 1e-5f);
}

TEST_F(StageAuthoringAidsTest, InPlayTheAidsSwitchThemselvesOffAndMoveNothing) {
    auto* go = rt::GameObject::Create("Aids");
    // Off the grid on purpose: a snap would give 3.3 and 1.5, and a sort would put a before b.
    go->transform()->SetPosition({3.33f, 1.58f, 0.0f});
    for (const char* name : {"b", "a"}) rt::GameObject::Create(name)->transform()->SetParent(go->transform());
    auto* sort = go->AddComponent<TransformChildSort>();
    auto* snap = go->AddComponent<Snap>();
    Frames(2);
    EXPECT_FALSE(sort->enabled());
    EXPECT_FALSE(snap->enabled());
    EXPECT_EQ(go->transform()->position(), glm::vec3(3.33f, 1.58f, 0.0f));
    EXPECT_EQ(ChildNames(*go->transform()), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
