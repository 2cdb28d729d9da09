/*
 * Checks that a scene request turns into live objects, and that live objects written as a scene
 * can be built back. In the first part LoadScene takes effect during engine.Step, so the tests
 * step one frame before they look anything up. The second part writes objects into a Document and
 * builds it below an inactive holder, without going through SceneManager. Both use the probes'
 * call log to see what woke, and in what order.
 */
#include "platform/content/ContentTypes.hpp"
#include "platform/content/ContentWriter.hpp"
#include "platform/content/Document.hpp"
#include "platform/scene/Journal.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneManager.hpp"

#include <gtest/gtest.h>

using content_test::Calls;
using content_test::Marker;
using content_test::Probe;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class SceneLoadTest : public content_test::ContentFixture {
protected:
    // Runs after the base fixture has built its library and before any test body asks for a scene.
    SceneLoadTest() { rt::ContentLibrary::UseForSceneLoads(); }

    // Gives null when either name is not found, so a caller needs to check only one pointer. The
    // root comes from GameObject::Find, which passes over inactive objects.
    static rt::GameObject* Below(const char* root, const char* child) {
        rt::GameObject* parent = rt::GameObject::Find(root);
        rt::Transform* found = parent ? parent->transform()->Find(child) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
};

TEST_F(SceneLoadTest, LoadSceneBuildsTheFileAtTheEndOfTheFrame) {
    rt::SceneManager::LoadScene("Overrides");
    // The request alone changes nothing; the scene is swapped inside the Step below.
    EXPECT_EQ(rt::SceneManager::GetActiveScene().name(), "");
    engine.Step(kFrame);
    ASSERT_EQ(rt::SceneManager::GetActiveScene().name(), "Overrides");
    EXPECT_EQ(rt::SceneManager::GetActiveScene().rootCount(), 4);

    // Woken in file order, every field already filled.
    ASSERT_GE(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0], "Manager.Awake(1)");
    EXPECT_EQ(Calls()[1], "Manager.OnEnable(1)");
}

TEST_F(SceneLoadTest, SceneReachesIntoInstancesAndOverridesApply) {
    rt::SceneManager::LoadScene("Overrides");
    engine.Step(kFrame);
    rt::GameObject* manager = rt::GameObject::Find("Manager");
    rt::GameObject* left = rt::GameObject::Find("Left");
    rt::GameObject* right = rt::GameObject::Find("Right");
    rt::GameObject* leftChild = Below("Left", "Child");
    rt::GameObject* rightChild = Below("Right", "RightChild");
    // Everything below follows these pointers, so a missing object has to end the test here.
    ASSERT_TRUE(manager && left && right && leftChild && rightChild);

    auto* boss = manager->GetComponent<Probe>();
    EXPECT_EQ(boss->Target.get(), leftChild);
    EXPECT_EQ(boss->Peer.get(), rightChild->GetComponent<Probe>());
    ASSERT_TRUE(boss->Spawn);
    // Spawn refers to a template and not to an object in the scene, so it is identified by its
    // path.
    EXPECT_EQ(boss->Spawn->path(), "Prefab/Inactive");

    EXPECT_NEAR(left->transform()->position().x, -5.0f, 1e-6f);
    EXPECT_EQ(left->GetComponent<Probe>()->Target.get(), leftChild);
    // Right: a field override on the root, a disabled peer with a new value, a renamed child with
    // an added component; the template's own links still point inside the instance.
    EXPECT_EQ(right->GetComponent<Probe>()->Target.get(), manager);
    EXPECT_EQ(right->GetComponent<Probe>()->Peer.get(), rightChild->GetComponent<Probe>());
    EXPECT_EQ(rightChild->GetComponent<Probe>()->Hp, 60);
    EXPECT_FALSE(rightChild->GetComponent<Probe>()->enabled());
    EXPECT_NE(rightChild->GetComponent<Marker>(), nullptr);
    // The Marker was added to the instance under Right only; one found here would mean that an
    // override had reached another instance.
    EXPECT_EQ(leftChild->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(rt::GameObject::Find("Variant"), nullptr);  // placed inactive
}

TEST_F(SceneLoadTest, LoadingAnotherSceneReplacesTheObjects) {
    rt::SceneManager::LoadScene("Overrides");
    engine.Step(kFrame);
    // A Ref turns false once its object is destroyed, whereas a raw pointer would dangle. As the
    // same scene is loaded twice, names and counts look alike afterwards, and only this Ref shows
    // that the first Manager is gone.
    rt::Ref<rt::GameObject> manager(rt::GameObject::Find("Manager"));
    ASSERT_TRUE(manager);
    rt::SceneManager::LoadScene("Overrides");
    engine.Step(kFrame);
    EXPECT_FALSE(manager);
    EXPECT_NE(rt::GameObject::Find("Manager"), nullptr);
    EXPECT_EQ(rt::SceneManager::GetActiveScene().rootCount(), 4);
}

TEST_F(SceneLoadTest, SceneWithNoFileIsLoggedAndTheCurrentSceneStays) {
    rt::SceneManager::LoadScene("Overrides");
    engine.Step(kFrame);
    rt::Ref<rt::GameObject> manager(rt::GameObject::Find("Manager"));
    rt::SceneManager::LoadScene("Stage_42");
    // Capture starts after the request and before the step, because the missing scene is reported
    // when the request is carried out.
    testing_rt::CapturedLog log;
    EXPECT_NO_THROW(engine.Step(kFrame));
    EXPECT_TRUE(manager);
    EXPECT_TRUE(manager->activeInHierarchy());
    EXPECT_EQ(rt::SceneManager::GetActiveScene().name(), "Overrides");
    EXPECT_NE(log.text().find("[error] LoadScene('Stage_42'): there is no such scene"), std::string::npos) << log.text();
    EXPECT_TRUE(library.HasScene("Overrides"));
    EXPECT_FALSE(library.HasScene("Stage_42"));
}

}  // namespace

namespace {

class WrittenSceneTest : public content_test::ContentFixture {};

TEST_F(WrittenSceneTest, BuildsBackBelowAHolderAsleepUntilItWakesWithReferencesAcrossRoots) {
    // The last argument creates the object inactive, and that flag is written too: the copy of
    // First has to come back switched off.
    rt::GameObject* first = rt::GameObject::Create("First", engine.activeScene(), false);
    auto* probe = first->AddComponent<Probe>();
    probe->Hp = 3;
    rt::GameObject* second = rt::GameObject::Create("Second", engine.activeScene(), false);
    rt::GameObject* inside = rt::GameObject::Create("Inside", engine.activeScene(), false);
    inside->transform()->SetParent(second->transform(), false);
    // Its own flag is on, but it stays asleep because Second above it is inactive.
    inside->SetActive(true);
    probe->Target = inside;
    probe->Anchor = second->transform();

    auto document = std::make_shared<rt::Document>();
    document->file = "written";
    // Both roots go into one document, so the references from First to Inside and to Second can be
    // written as ids within it.
    document->root = rt::ContentWriter(registry, &library).WriteScene({first, second});
    rt::GameObject* holder = rt::GameObject::Create("Holder", engine.activeScene(), false);
    // Drops whatever the originals logged, so the checks below concern only the built copies.
    Calls().clear();
    const std::vector<rt::GameObject*> roots = library.BuildScene(*holder, document);

    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(Calls(), std::vector<std::string>{}) << "nothing wakes below a sleeping holder";
    EXPECT_FALSE(roots[0]->activeSelf()) << "each keeps its own flag";
    EXPECT_EQ(roots[1]->transform()->parent(), holder->transform());
    const auto* copy = roots[0]->GetComponent<Probe>();
    ASSERT_NE(copy, nullptr);
    // The target has to be the copy of Inside below the second new root, not the original object,
    // which still exists.
    EXPECT_EQ(copy->Target.get(), roots[1]->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(copy->Anchor.get(), roots[1]->transform());

    roots[0]->SetActive(true);
    EXPECT_EQ(Calls(), std::vector<std::string>{}) << "still asleep below the holder";
    holder->SetActive(true);
    // Only First carries a Probe, so it alone logs, and the 3 shows that Hp survived the trip. No
    // Start follows because no frame is stepped.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"First.Awake(3)", "First.OnEnable(3)"}));
}

}  // namespace
