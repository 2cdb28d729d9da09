/*
 * Checks what a template becomes when rt::Instantiate copies it: when the copy wakes, where its
 * references lead, how it is placed, and how a template based on another applies its changes. The
 * tests load a template through the fixture, copy it and inspect the live objects; the last one
 * writes a copy back to JSON and checks the ids in it. Waking happens inside Instantiate or
 * SetActive and shows in the call log at once, while Start needs an engine.Step.
 */
#include "platform/content/ContentTypes.hpp"

#include "platform/content/ContentWriter.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/LayerMask.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using content_test::Boss;
using content_test::Calls;
using content_test::Marker;
using content_test::Probe;
using Lines = std::vector<std::string>;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TemplateTest : public content_test::ContentFixture {
protected:
    // Returns null when there is no such child. Inactive children are found as well, which the
    // check on "Sleeper" relies on.
    static rt::GameObject* ChildNamed(rt::GameObject* parent, const char* name) {
        rt::Transform* found = parent->transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    }
};

TEST_F(TemplateTest, ActiveTemplateWakesInsideInstantiateAndStartsNextFrame) {
    auto linked = Template("Prefab/Linked");
    ASSERT_TRUE(linked);
    rt::GameObject* copy = rt::Instantiate(*linked, {10, 0, 0}, glm::quat(1, 0, 0, 0));
    // Fields are filled before Awake; the inactive child stays asleep.
    EXPECT_EQ(Calls(), (Lines{"Linked.Awake(5)", "Linked.OnEnable(5)", "Child.Awake(6)", "Child.OnEnable(6)"}));
    EXPECT_TRUE(copy->activeInHierarchy());
    // Emptied so that the next comparison holds only what the frame itself adds.
    Calls().clear();
    engine.Step(kFrame);
    EXPECT_EQ(Calls(), (Lines{"Linked.Start(5)", "Child.Start(6)"}));
}

TEST_F(TemplateTest, InactiveTemplateWakesOnlyWhenActivated) {
    auto inactive = Template("Prefab/Inactive");
    ASSERT_TRUE(inactive);
    rt::GameObject* copy = rt::Instantiate(*inactive);
    // A frame passes first, to show that stepping does not wake an inactive copy; SetActive then
    // does so at once, with no further step.
    engine.Step(kFrame);
    EXPECT_EQ(Calls(), Lines{});
    EXPECT_FALSE(copy->activeSelf());
    copy->SetActive(true);
    EXPECT_EQ(Calls(), (Lines{"Inactive.Awake(1)", "Inactive.OnEnable(1)"}));
}

TEST_F(TemplateTest, ReferencesPointIntoEachCopy) {
    auto linked = Template("Prefab/Linked");
    ASSERT_TRUE(linked);
    rt::GameObject* a = rt::Instantiate(*linked);
    rt::GameObject* b = rt::Instantiate(*linked);
    // Both copies exist before either is checked, so a link in the first that was redirected while
    // making the second would be noticed.
    for (rt::GameObject* copy : {a, b}) {
        rt::GameObject* child = ChildNamed(copy, "Child");
        ASSERT_NE(child, nullptr);
        auto* probe = copy->GetComponent<Probe>();
        auto* peer = child->GetComponent<Probe>();
        EXPECT_EQ(probe->Target.get(), child);
        EXPECT_EQ(probe->Peer.get(), peer);
        EXPECT_EQ(probe->Anchor.get(), child->transform());
        // The child points back up at its root while the root points down at the child, so neither
        // link can be set until both objects exist.
        EXPECT_EQ(peer->Target.get(), copy);
    }
    EXPECT_NE(a->GetComponent<Probe>()->Target.get(), b->GetComponent<Probe>()->Target.get());
}

TEST_F(TemplateTest, CopiesKeepNamesTagsLayersAndPlacement) {
    auto linked = Template("Prefab/Linked");
    ASSERT_TRUE(linked);
    rt::GameObject* parent = rt::GameObject::Create("Parent");
    // Moving the parent away from the origin tells world from local placement: the copy must end
    // up at (5, 0, 0), where a local reading would give (5, 100, 0).
    parent->transform()->SetPosition({0, 100, 0});
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    rt::GameObject* placed = rt::Instantiate(*linked, {5, 0, 0}, turn, parent->transform());
    rt::GameObject* child = ChildNamed(placed, "Child");
    ASSERT_NE(child, nullptr);

    EXPECT_EQ(placed->name(), "Linked");
    EXPECT_EQ(placed->transform()->parent(), parent->transform());
    EXPECT_NEAR(glm::distance(placed->transform()->position(), glm::vec3(5, 0, 0)), 0.0f, 1e-4f);
    // A quarter turn about z takes the child's offset (1, 2, 3) to (-2, 1, 3), so it should stand
    // at (3, 1, 3).
    EXPECT_NEAR(glm::distance(child->transform()->position(), glm::vec3(5, 0, 0) + turn * glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(child->transform()->localScale(), glm::vec3(2)), 0.0f, 1e-6f);
    EXPECT_EQ(child->tag(), "Enemy");
    EXPECT_EQ(child->layer(), rt::LayerMask::NameToLayer("Zombie"));
    EXPECT_FALSE(ChildNamed(placed, "Sleeper")->activeSelf());

    rt::GameObject* kept = rt::Instantiate(*linked, parent->transform());
    // Without a position argument the child still keeps the local offset from the template.
    EXPECT_NEAR(glm::distance(ChildNamed(kept, "Child")->transform()->localPosition(), glm::vec3(1, 2, 3)), 0.0f, 1e-6f);
}

TEST_F(TemplateTest, TemplateBasedOnATemplateAppliesItsOverrides) {
    auto variant = Template("Prefab/LinkedVariant");
    ASSERT_TRUE(variant);
    rt::GameObject* copy = rt::Instantiate(*variant);
    rt::GameObject* child = ChildNamed(copy, "Child");
    ASSERT_NE(child, nullptr);
    rt::GameObject* extra = ChildNamed(child, "Extra");
    rt::GameObject* woken = ChildNamed(copy, "Woken");
    ASSERT_NE(extra, nullptr);
    ASSERT_NE(woken, nullptr);

    EXPECT_EQ(copy->name(), "LinkedVariant");
    auto* probe = copy->GetComponent<Probe>();
    auto* boss = extra->GetComponent<Boss>();
    ASSERT_NE(boss, nullptr);
    // Prefab/Linked itself has 5 here, as the wake-up log in the first test shows, so 50 can only
    // come from the variant.
    EXPECT_EQ(probe->Hp, 50);
    // Peer is declared as a reference to Probe, and a Boss fits because it derives from Probe.
    EXPECT_EQ(probe->Peer.get(), boss);
    EXPECT_EQ(probe->Target.get(), child);  // untouched base value
    EXPECT_EQ(boss->Rage, 9);
    EXPECT_EQ(boss->Hp, 8);  // a base-class field
    EXPECT_EQ(boss->Target.get(), woken);
    EXPECT_TRUE(woken->activeSelf());
    EXPECT_EQ(woken->GetComponent<Probe>()->Hp, 7);
}

TEST_F(TemplateTest, WriterProducesContentThatNamesTheRightTargets) {
    auto linked = Template("Prefab/Linked");
    ASSERT_TRUE(linked);
    rt::GameObject* copy = rt::Instantiate(*linked);
    const nlohmann::json written = rt::ContentWriter(registry, &library).Write(*copy);

    const nlohmann::json& probe = written["components"][0];
    const nlohmann::json& child = written["children"][0];
    EXPECT_EQ(probe["component"], "Probe");
    EXPECT_EQ(probe["Hp"], 5);
    // The writer picks the ids, so references are compared with the ids found in the same output
    // and not with fixed strings.
    EXPECT_EQ(probe["Target"], child["id"]);
    EXPECT_EQ(probe["Peer"], child["components"][0]["id"]);
    // A shared record is written as its path, not copied into the output.
    EXPECT_EQ(probe["Info"], "Info/Table");
    EXPECT_EQ(child["components"][0]["Target"], written["id"]);
    EXPECT_EQ(child["layer"], rt::LayerMask::NameToLayer("Zombie"));
    // Children are written in sibling order, so index 1 is the inactive child after "Child".
    EXPECT_EQ(written["children"][1]["active"], false);
    EXPECT_TRUE(content_test::Near(child["transform"]["scale"], {2, 2, 2}));
}

}  // namespace
