/*
 * Runs an engine frame by frame and compares the callbacks that recorder components write to a
 * shared journal with an exact expected list, so a swapped callback fails as surely as a lost one.
 * Scene loads go through a loader and a loaded hook that the tests register on the scene manager.
 * A second fixture builds four objects with the same tag, differing in scene and activity, and
 * checks which of them the lookup functions return and in what order.
 */
#include "platform/scene/Journal.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

namespace {

using testing_rt::CapturedLog;
using testing_rt::Journal;
using testing_rt::Recorder;
using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

class SceneTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose teardown still writes to it
    rt::Engine engine;
};

TEST_F(SceneTest, LoadSceneAtFrameEndDisablesThenDestroysTheOldSceneThenWakesTheNewOne) {
    struct Filled : Recorder {
        using Recorder::Recorder;
        int value = 0;
        void Awake() override { Write("Awake " + std::to_string(value)); }
    };
    rt::SceneManager::SetSceneLoader([this](rt::Scene& scene, const std::string& name) {
        journal.Add("load " + name);
        auto* go = rt::GameObject::Create("Fresh", scene, true);
        // The value is assigned after AddComponent returns. An Awake run inside that call would
        // log 0, not the 5 expected below.
        go->AddComponent<Filled>(journal, "Fresh")->value = 5;
        journal.Add("loaded");
    });
    auto* kept = rt::GameObject::Create("Kept");
    auto* keptChild = rt::GameObject::Create("KeptChild");
    keptChild->transform()->SetParent(kept->transform());
    rt::DontDestroyOnLoad(kept);
    kept->AddComponent<Recorder>(journal, "Kept");
    rt::Ref<rt::GameObject> a = rt::GameObject::Create("A");
    a->AddComponent<Recorder>(journal, "A");
    rt::GameObject::Create("B")->AddComponent<Recorder>(journal, "B");
    engine.Step(kFrame);
    journal.Take();

    rt::SceneManager::LoadScene("1_Menu");
    // The load is still a request at this point: A stays alive until the frame ends.
    EXPECT_TRUE(a);
    CapturedLog log;
    engine.Step(kFrame);
    // The old objects still get their whole frame. Then A and B are both disabled before either is
    // destroyed, and the loader runs after that. Kept has no OnDisable because it left the scene,
    // and Fresh is awake and enabled but has no Start yet.
    EXPECT_EQ(journal.Take(), (Lines{"Kept.FixedUpdate", "A.FixedUpdate", "B.FixedUpdate", "Kept.Update",
                                     "A.Update", "B.Update", "Kept.LateUpdate", "A.LateUpdate",
                                     "B.LateUpdate", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy",
                                     "load 1_Menu", "loaded", "Fresh.Awake 5", "Fresh.OnEnable"}));
    EXPECT_FALSE(a);
    EXPECT_EQ(rt::SceneManager::GetActiveScene().name(), "1_Menu");
    EXPECT_NE(log.text().find("[info] Scene loaded: 1_Menu"), std::string::npos);
    EXPECT_EQ(rt::GameObject::Find("KeptChild"), keptChild);
    EXPECT_EQ(keptChild->scene(), &rt::SceneManager::GetPersistentScene());

    engine.Step(kFrame);
    // Fresh gets its Start after the fixed phase and before its first Update, so it has no
    // FixedUpdate in this frame.
    EXPECT_EQ(journal.Take(), (Lines{"Kept.FixedUpdate", "Fresh.Start", "Kept.Update", "Fresh.Update", "Kept.LateUpdate",
                                     "Fresh.LateUpdate"}));
}

TEST_F(SceneTest, SceneLoadedHookSeesTheAwakeScene) {
    std::vector<std::string> seen;
    rt::SceneManager::SetSceneLoader([](rt::Scene& scene, const std::string&) {
        rt::GameObject::Create("Thing", scene, true);
    });
    rt::SceneManager::AddSceneLoadedHook([&](rt::Scene& scene) {
        // Find returning the object here means the hook runs after the loaded objects can be
        // looked up.
        seen.push_back(scene.name() + (rt::GameObject::Find("Thing") ? " with Thing" : " empty"));
    });
    engine.LoadSceneNow("0_Loading");
    rt::SceneManager::LoadScene("Stage_3");
    // The Stage_3 request is carried out by this step, so both ways of loading must have reached
    // the hook, in call order.
    engine.Step(kFrame);
    EXPECT_EQ(seen, (Lines{"0_Loading with Thing", "Stage_3 with Thing"}));
}

TEST_F(SceneTest, DontDestroyOnLoadRefusesAChildObject) {
    auto* root = rt::GameObject::Create("Root");
    auto* child = rt::GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    CapturedLog log;
    rt::DontDestroyOnLoad(child);
    EXPECT_EQ(child->scene(), &rt::SceneManager::GetActiveScene());
    EXPECT_NE(log.text().find("'Child'"), std::string::npos);
}

class FindTest : public SceneTest {
protected:
    struct Base : rt::Behaviour {};
    struct Derived : Base {};
    struct Other : rt::Behaviour {};

    // These initialisers run after the base fixture is built, so the engine exists before the
    // first object is made.
    rt::GameObject* active = Make("Enemy_1", "Enemy");
    rt::GameObject* persistent = Make("Enemy_2", "Enemy");
    rt::GameObject* inactive = Make("Enemy_3", "Enemy");
    rt::GameObject* underInactive = Make("Enemy_4", "Enemy");
    Derived* activeDerived = active->AddComponent<Derived>();
    Derived* disabledDerived = persistent->AddComponent<Derived>();

    void SetUp() override {
        rt::DontDestroyOnLoad(persistent);
        disabledDerived->SetEnabled(false);
        inactive->AddComponent<Derived>();
        underInactive->AddComponent<Derived>();
        // Enemy_4 is not switched off itself; it counts as inactive through its parent.
        underInactive->transform()->SetParent(inactive->transform());
        inactive->SetActive(false);
    }

    static rt::GameObject* Make(const std::string& name, const std::string& tag) {
        auto* go = rt::GameObject::Create(name);
        go->SetTag(tag);
        return go;
    }
};

TEST_F(FindTest, FindsSeeActiveObjectsOnlyOverBothScenes) {
    EXPECT_EQ(rt::GameObject::Find("Enemy_1"), active);
    EXPECT_EQ(rt::GameObject::Find("Enemy_2"), persistent);
    EXPECT_EQ(rt::GameObject::Find("Enemy_3"), nullptr);
    EXPECT_EQ(rt::GameObject::Find("Enemy_4"), nullptr);
    EXPECT_EQ(rt::GameObject::FindWithTag("Enemy"), active);
    EXPECT_EQ(rt::GameObject::FindWithTag("Human"), nullptr);
    EXPECT_EQ(rt::GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<rt::GameObject*>{active, persistent}));
}

TEST_F(FindTest, FindObjectsOfTypeMatchesSubclassesAndIgnoresTheEnabledFlag) {
    EXPECT_EQ(rt::FindObjectOfType<Base>(), activeDerived);
    // Enabled belongs to the component and active to the object: the disabled component on the
    // active Enemy_2 is found, those on Enemy_3 and Enemy_4 are not.
    EXPECT_EQ(rt::FindObjectsOfType<Base>(), (std::vector<Base*>{activeDerived, disabledDerived}));
    EXPECT_EQ(rt::FindObjectOfType<Other>(), nullptr);
    rt::DestroyImmediate(active);
    EXPECT_EQ(rt::FindObjectOfType<Base>(), disabledDerived);
}

TEST_F(FindTest, GetComponentFamilyWalksSelfThenChildrenDepthFirst) {
    // root ─ a ─ a1
    //      └ b (inactive)
    auto* root = rt::GameObject::Create("Root");
    auto* a = rt::GameObject::Create("a");
    auto* a1 = rt::GameObject::Create("a1");
    auto* b = rt::GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    a1->transform()->SetParent(a->transform());
    b->transform()->SetParent(root->transform());
    // Components are added in another order than the tree's, so the results below can tell a walk
    // of the hierarchy from a list in order of creation.
    auto* onA1 = a1->AddComponent<Derived>();
    auto* onB = b->AddComponent<Derived>();
    auto* onA = a->AddComponent<Base>();
    auto* secondOnA = a->AddComponent<Derived>();
    b->SetActive(false);

    EXPECT_EQ(a->GetComponent<Base>(), onA);
    EXPECT_EQ(a->GetComponent<Derived>(), secondOnA);
    EXPECT_EQ(a->GetComponents<Base>(), (std::vector<Base*>{onA, secondOnA}));
    EXPECT_EQ(a->GetComponent<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), secondOnA);
    EXPECT_EQ(root->GetComponentsInChildren<Derived>(), (std::vector<Derived*>{secondOnA, onA1}));
    EXPECT_EQ(root->GetComponentsInChildren<Derived>(true), (std::vector<Derived*>{secondOnA, onA1, onB}));
    // The starting object is held to the same rule as its children: b is inactive, so its own
    // component needs the flag.
    EXPECT_EQ(b->GetComponentInChildren<Derived>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Derived>(true), onB);
    EXPECT_EQ(onA1->GetComponentInParent<Base>(), onA1);
    EXPECT_EQ(a1->transform()->GetComponentInParent<Base>(), onA1);
    // The upward search starts at the object itself and ends in null after the root; components of
    // children do not count.
    EXPECT_EQ(root->GetComponentInParent<Base>(), nullptr);
    EXPECT_EQ(onA1->GetComponentInParent<Other>(), nullptr);
    EXPECT_EQ(onA->transform()->GetComponent<Derived>(), secondOnA);
}

TEST_F(FindTest, ComponentsReadTheirObjectsNameAndTag) {
    EXPECT_EQ(activeDerived->name(), "Enemy_1");
    EXPECT_TRUE(activeDerived->CompareTag("Enemy"));
    EXPECT_EQ(rt::GameObject::Create("Fresh")->tag(), "Untagged");
    activeDerived->SetName("Renamed");
    EXPECT_EQ(active->name(), "Renamed");
}

}  // namespace
