/*
 * Checks world and local placement against numbers worked out by hand, mostly for a child under a
 * parent that is moved, turned and scaled at once, so a wrong order of composition shows. Further
 * tests change the tree or the placement and then look at the sibling order, the version or the
 * watcher's calls. Version and watcher must report changes that come down from an ancestor and
 * stay quiet about those of siblings and children.
 */
#include "platform/scene/GameObject.hpp"
#include "platform/scene/ObjectWatcher.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Wide enough for expected values written to three or four decimals: 0.866 is 0.00003 off the true
// 0.8660254.
constexpr float kTol = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

// For unit quaternions the dot product is the cosine of half the angle between them, so this
// tolerance lets through about 1.6 degrees.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, kTol);  // q and -q are the same turn
}

// A positive yaw of 90 degrees takes +z to +x and +x to -z; the expected vectors below rest on
// that.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

class TransformTest : public ::testing::Test {
protected:
    rt::Engine engine;
    rt::Transform* parent = rt::GameObject::Create("Parent")->transform();
    rt::Transform* child = rt::GameObject::Create("Child")->transform();

    void SetUp() override {
        // Parent at (10, 0, 0), turned 90° about y, scaled 2.
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalRotation(Yaw(90));
        parent->SetLocalScale(glm::vec3(2));
    }
};

TEST_F(TransformTest, WorldPlacementComposesParentAndLocal) {
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(Yaw(90));
    // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (10, 0, -2).
    ExpectNear(child->position(), {10, 0, -2});
    ExpectSameRotation(child->rotation(), Yaw(180));
    ExpectNear(child->lossyScale(), glm::vec3(2));
    ExpectNear(parent->TransformPoint({1, 0, 0}), {10, 0, -2});
    ExpectNear(parent->InverseTransformPoint({10, 0, -2}), {1, 0, 0});
    ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 0, -1});  // directions ignore scale
    ExpectNear(parent->TransformVector({1, 0, 0}), {0, 0, -2});
    ExpectNear(parent->InverseTransformDirection({0, 0, -1}), {1, 0, 0});
    ExpectNear(glm::vec3(child->localToWorldMatrix() * glm::vec4(0, 0, 0, 1)), child->position());
    ExpectNear(child->forward(), {0, 0, -1});
    ExpectNear(child->right(), {-1, 0, 0});

    child->SetPosition({10, 4, 0});
    // The way back: less the parent's position (0, 4, 0) is left, the turn about y does not touch
    // it, and half of it is (0, 2, 0).
    ExpectNear(child->localPosition(), {0, 2, 0});
    // glm takes w first, so this is the identity. To cancel the parent's 90 degrees the local turn
    // must be -90.
    child->SetRotation(glm::quat(1, 0, 0, 0));
    ExpectSameRotation(child->localRotation(), Yaw(-90));
    parent->SetLocalPosition({0, 0, 0});  // moving the parent carries the child
    ExpectNear(child->position(), {0, 4, 0});
}

class ReparentTest : public TransformTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReparentTest, SetParentKeepsWorldOrLocalPlacementBothWays) {
    const bool keepWorld = GetParam();
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalRotation(Yaw(30));
    child->SetLocalScale(glm::vec3(4));
    const glm::vec3 world = child->position();
    const glm::quat worldRotation = child->rotation();

    child->SetParent(parent, keepWorld);
    EXPECT_EQ(child->parent(), parent);
    if (keepWorld) {
        ExpectNear(child->position(), world);
        ExpectSameRotation(child->rotation(), worldRotation);
        ExpectNear(child->lossyScale(), glm::vec3(4));
        // World scale 4 under a parent of scale 2 leaves 2 for the local scale.
        ExpectNear(child->localScale(), glm::vec3(2));
    } else {
        ExpectNear(child->localPosition(), {1, 2, 3});
        // (1, 2, 3) doubles to (2, 4, 6), turns to (6, 4, -2) and lands at (16, 4, -2).
        ExpectNear(child->position(), parent->TransformPoint({1, 2, 3}));
    }

    const glm::vec3 worldUnder = child->position();
    const glm::vec3 localUnder = child->localPosition();
    child->SetParent(nullptr, keepWorld);
    EXPECT_EQ(child->parent(), nullptr);
    // Without keepWorld the local numbers are taken over as the world placement, so the child
    // jumps back to (1, 2, 3).
    ExpectNear(child->position(), keepWorld ? worldUnder : localUnder);
    EXPECT_EQ(child->gameObject()->scene()->GetRootGameObjects().back(), child->gameObject());
}

INSTANTIATE_TEST_SUITE_P(KeepWorld, ReparentTest, ::testing::Bool());

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    child->SetParent(parent);
    // Accepting this call or the next would close a loop, and a walk up to the root would not end.
    // The refused calls leave the tree as it was.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    parent->SetParent(parent);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->root(), parent);
}

TEST_F(TransformTest, ChildrenKeepAnOrderThatCanBeChanged) {
    std::vector<rt::Transform*> kids;
    for (const char* name : {"a", "b", "c"}) {
        kids.push_back(rt::GameObject::Create(name)->transform());
        kids.back()->SetParent(parent);
    }
    auto names = [&] {
        std::string s;
        for (int i = 0; i < parent->childCount(); ++i) s += parent->GetChild(i)->name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    kids[2]->SetAsLastSibling();
    // From abc again, a goes to index 1 and b moves up to the front.
    kids[0]->SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place.
    kids[1]->SetSiblingIndex(99);
    EXPECT_EQ(names(), "acb");
    EXPECT_THROW(parent->GetChild(3), std::out_of_range);

    auto* grandchild = rt::GameObject::Create("deep")->transform();
    grandchild->SetParent(kids[0]);
    kids[1]->gameObject()->SetActive(false);
    EXPECT_EQ(parent->Find("b"), kids[1]);  // inactive children are found too
    // Find looks at direct children and does not descend.
    EXPECT_EQ(parent->Find("deep"), nullptr);
    EXPECT_EQ(kids[0]->Find("deep"), grandchild);

    // Root objects have a sibling order in their scene.
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
    // The fixture's child is a root here too, so the parent has something to move behind.
    parent->SetAsLastSibling();
    EXPECT_EQ(parent->gameObject()->scene()->GetRootGameObjects().back(), parent->gameObject());
}

TEST_F(TransformTest, VersionFollowsWorldPlacementChanges) {
    child->SetParent(parent);
    auto* sibling = rt::GameObject::Create("Sibling")->transform();
    sibling->SetParent(parent);
    auto* grandchild = rt::GameObject::Create("Grandchild")->transform();
    grandchild->SetParent(child);

    auto moved = [](rt::Transform* t, auto change) {
        const auto before = t->version();
        t->position();  // a reader has synced since the last change
        change();
        return t->version() != before;
    };
    EXPECT_TRUE(moved(grandchild, [&] { parent->SetLocalPosition({1, 1, 1}); }));
    EXPECT_TRUE(moved(grandchild, [&] { child->SetLocalRotation(Yaw(10)); }));
    EXPECT_TRUE(moved(grandchild, [&] { grandchild->SetParent(sibling); }));
    EXPECT_FALSE(moved(child, [&] { sibling->SetLocalScale(glm::vec3(3)); }));
    EXPECT_FALSE(moved(parent, [&] { child->SetLocalPosition({5, 5, 5}); }));

    // Two parent moves without a read in between still read as a change.
    const auto before = grandchild->version();
    parent->SetLocalPosition({2, 2, 2});
    parent->SetLocalPosition({3, 3, 3});
    EXPECT_NE(grandchild->version(), before);
}

TEST_F(TransformTest, WatcherHearsOfEveryWorldPlacementAndLayerChange) {
    struct Watcher : rt::ObjectWatcher {
        std::vector<rt::GameObject*> told;
        void ObjectChanged(rt::GameObject& object) override { told.push_back(&object); }
    } watcher;
    child->SetParent(parent);
    auto* sibling = rt::GameObject::Create("Sibling")->transform();
    sibling->SetParent(parent);
    auto* grandchild = rt::GameObject::Create("Grandchild")->transform();
    grandchild->SetParent(child);
    for (rt::Transform* t : {parent, child, grandchild}) t->gameObject()->SetWatcher(&watcher);

    // Reading the position and clearing the list come before the change, so earlier calls cannot
    // count. One entry for the object is enough; repeated calls are accepted.
    auto told = [&](rt::Transform* t, auto change) {
        t->position();  // a reader has synced since the last change
        watcher.told.clear();
        change();
        return std::find(watcher.told.begin(), watcher.told.end(), t->gameObject()) != watcher.told.end();
    };
    EXPECT_TRUE(told(grandchild, [&] { parent->SetLocalPosition({1, 1, 1}); }));
    EXPECT_TRUE(told(grandchild, [&] { child->SetLocalRotation(Yaw(10)); }));
    EXPECT_TRUE(told(grandchild, [&] { grandchild->SetParent(sibling); }));
    EXPECT_TRUE(told(grandchild, [&] { grandchild->gameObject()->SetLayer(3); }));
    EXPECT_FALSE(told(grandchild, [&] { grandchild->gameObject()->SetLayer(3); })) << "the same layer again";
    EXPECT_FALSE(told(child, [&] { sibling->SetLocalScale(glm::vec3(3)); }));
    EXPECT_FALSE(told(parent, [&] { child->SetLocalPosition({5, 5, 5}); }));
    // The child already has this position from the line above. Unlike a repeated layer, a repeated
    // local position is still reported.
    EXPECT_TRUE(told(child, [&] { child->SetLocalPosition({5, 5, 5}); })) << "own changes always tell";

    grandchild->gameObject()->SetWatcher(nullptr);
    EXPECT_FALSE(told(grandchild, [&] { grandchild->SetLocalPosition({2, 2, 2}); }));
}

struct EulerCase {
    glm::vec3 degrees;
    glm::vec3 forward;  // where +z ends up
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, AnglesApplyZThenXThenYAndReadBack) {
    rt::Engine engine;
    auto* t = rt::GameObject::Create("T")->transform();
    t->SetEulerAngles(GetParam().degrees);
    ExpectNear(t->forward(), GetParam().forward);
    // The angles must come back as given, in the range 0 to 360: 300 may not return as -60.
    ExpectNear(t->eulerAngles(), GetParam().degrees);
    ExpectNear(t->localEulerAngles(), GetParam().degrees);
}

// For {30, 90, 0} the x turn tips +z down to (0, -0.5, 0.866), and the y turn swings it to (0.866,
// -0.5, 0). A z angle alone leaves +z in place; the last case mixes three angles.
INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{0, 90, 0}, {1, 0, 0}}, EulerCase{{90, 0, 0}, {0, -1, 0}},
                                           EulerCase{{0, 0, 90}, {0, 0, 1}}, EulerCase{{30, 90, 0}, {0.866f, -0.5f, 0}},
                                           EulerCase{{10, 200, 300}, {-0.3368f, -0.1736f, -0.9254f}}));

TEST_F(TransformTest, RotateTurnsAboutLocalAxes) {
    // Adds to the 90 degrees set by the fixture, as both turns are about y.
    parent->Rotate({0, 90, 0});
    ExpectSameRotation(parent->localRotation(), Yaw(180));
    ExpectNear(parent->localEulerAngles(), {0, 180, 0});
}

}  // namespace
