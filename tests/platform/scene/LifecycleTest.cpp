/*
 * Drives objects through creation, activation, reparenting, destruction, pause and quit, and
 * compares the exact order of the callbacks they receive. Recorders write each callback to a
 * shared journal, and Take returns the lines and empties it, so an expectation covers just what
 * happened since the previous Take. Activation and DestroyImmediate write their lines at once,
 * while Start, the updates and a plain Destroy need engine.Step. Many tests therefore call Take
 * once after setup, to drop the Awake and OnEnable lines, before the action they are about.
 */
#include "platform/scene/Journal.hpp"

#include "platform/scene/BehaviourRunner.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using testing_rt::Journal;
using testing_rt::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Shorter than one fixed step, while two frames together hold one, so FixedUpdate first appears in
// the second Step.
constexpr double kFrame = 1.0 / 60.0;

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose teardown still writes to it
    rt::Engine engine;

    // On an active object the recorder writes Awake and OnEnable before this returns; on an
    // inactive one it writes nothing until the object is activated. The label prefixes its lines,
    // as in "A.Start".
    Recorder* AddRecorder(rt::GameObject* go, const std::string& label, int order = 0) {
        return go->AddComponent<Recorder>(journal, label, order);
    }
};

TEST_F(LifecycleTest, NewObjectRunsAwakeEnableInAddThenStartBeforeFirstUpdateAndDestroyAtFrameEnd) {
    auto* go = rt::GameObject::Create("A");
    AddRecorder(go, "A");
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable"}));

    engine.Step(kFrame);  // no fixed step fits in the first 1/60 s
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    // Destroy only schedules: the journal stays empty, the object still gets a full frame, and
    // OnDisable and OnDestroy follow its last LateUpdate.
    rt::Destroy(go);
    EXPECT_EQ(journal.Take(), Lines{});
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingAParentCascadesToActiveBehavioursBelowIt) {
    auto* parent = rt::GameObject::Create("P");
    // Both start inactive so that parenting them and adding recorders write nothing, and the
    // callbacks come from the SetActive calls under test.
    auto* child = rt::GameObject::Create("C", rt::SceneManager::GetActiveScene(), false);
    auto* sleeper = rt::GameObject::Create("S", rt::SceneManager::GetActiveScene(), false);
    child->transform()->SetParent(parent->transform());
    sleeper->transform()->SetParent(child->transform());
    AddRecorder(parent, "P");
    AddRecorder(child, "C");
    // Activation wakes a disabled behaviour too, but does not enable it. That is why it shows up
    // once with Awake and is absent from the later OnDisable and OnEnable lines.
    AddRecorder(child, "Cdisabled")->SetEnabled(false);
    AddRecorder(sleeper, "S");
    child->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "Cdisabled.Awake"}));

    // Changes only what the child is in the hierarchy; its own switch stays on, which is how it
    // comes back with the parent. The sleeper's own switch is off, so neither cascade reaches it.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal.Take(), (Lines{"P.OnDisable", "C.OnDisable"}));

    parent->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnEnable", "C.OnEnable"}));

    // This is the sleeper's first activation, so Awake comes before OnEnable. P and C were already
    // awake above and got OnEnable alone.
    sleeper->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"S.Awake", "S.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesWithItsFilledFields) {
    struct Filled : rt::Behaviour {
        int value = 0;
        // -1 means the callback has not run, which tells it apart from one that ran and saw the
        // default 0.
        int seenInAwake = -1;
        int seenInEnable = -1;
        void Awake() override { seenInAwake = value; }
        void OnEnable() override { seenInEnable = value; }
    };
    auto* parent = rt::GameObject::Create("Parent");
    auto* go = rt::GameObject::Create("Loaded", rt::SceneManager::GetActiveScene(), false);
    auto* filled = go->AddComponent<Filled>();
    filled->value = 7;
    // Joining an active parent must not wake the object while its own switch is off; otherwise
    // Awake would run before the setup is finished.
    go->transform()->SetParent(parent->transform());
    EXPECT_EQ(filled->seenInAwake, -1);

    go->SetActive(true);
    EXPECT_EQ(filled->seenInAwake, 7);
    EXPECT_EQ(filled->seenInEnable, 7);
}

TEST_F(LifecycleTest, BehaviourAddedOrEnabledDuringAFrameStartsInTheNextFrameBeforeItsUpdate) {
    struct Spawner : rt::Behaviour {
        Journal* journal;
        Recorder* dormant;
        void Update() override {
            // Acts once, in the second Step. The first Step gives the spawner its start and shows
            // that the dormant recorder gets no Start or Update while disabled.
            if (rt::Time::frameCount() != 2) return;
            rt::GameObject::Create("New")->AddComponent<Recorder>(*journal, "New");
            dormant->SetEnabled(true);
        }
    };
    auto* host = rt::GameObject::Create("Host", rt::SceneManager::GetActiveScene(), false);
    auto* dormant = AddRecorder(host, "Dormant");
    // Disabled while the host is still inactive, so activating the host gives it Awake without
    // OnEnable.
    dormant->SetEnabled(false);
    auto* spawner = host->AddComponent<Spawner>();
    spawner->journal = &journal;
    spawner->dormant = dormant;
    host->SetActive(true);
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"Dormant.Awake"}));

    engine.Step(kFrame);
    // Awake and OnEnable run inside the spawner's own Update, but neither behaviour joins the rest
    // of that frame: no Start, Update or LateUpdate is written.
    EXPECT_EQ(journal.Take(), (Lines{"New.Awake", "New.OnEnable", "Dormant.OnEnable"}));
    engine.Step(kFrame);  // the fixed step skips behaviours that have not started
    // Dormant leads although New was enabled first, because the order follows creation, not
    // enabling.
    EXPECT_EQ(journal.Take(), (Lines{"Dormant.Start", "New.Start", "Dormant.Update", "New.Update",
                                     "Dormant.LateUpdate", "New.LateUpdate"}));
}

TEST_F(LifecycleTest, LowerExecutionOrderRunsFirstInEveryPhaseAndTiesKeepCreationOrder) {
    AddRecorder(rt::GameObject::Create("B"), "B");
    // Created second but runs first, since -10 is below the 0 of the others; B and C tie at 0 and
    // stay in creation order.
    AddRecorder(rt::GameObject::Create("A"), "A", -10);
    AddRecorder(rt::GameObject::Create("C"), "C");
    journal.Take();
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                                     "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, SetEnabledFiresCallbacksOnlyOnActiveObjects) {
    auto* go = rt::GameObject::Create("A");
    auto* r = AddRecorder(go, "A");
    journal.Take();
    r->SetEnabled(false);
    // Repeating the same value is no change, so a single OnDisable is expected from the two calls.
    r->SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable"}));
    go->SetActive(false);
    // On an inactive object this only records the setting; OnEnable waits for the SetActive(true)
    // below.
    r->SetEnabled(true);
    EXPECT_EQ(journal.Take(), Lines{});
    EXPECT_FALSE(r->isActiveAndEnabled());
    go->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnEnable"}));
    EXPECT_TRUE(r->isActiveAndEnabled());

    // No Step has run in this test yet, so Start is still due and must not be delivered while the
    // behaviour is disabled.
    r->SetEnabled(false);
    journal.Take();
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), Lines{});  // a disabled behaviour neither starts nor updates
}

TEST_F(LifecycleTest, RestartRunsDisableThenEnableAtOnce) {
    auto* go = rt::GameObject::Create("A");
    AddRecorder(go, "A");
    journal.Take();
    // Both callbacks are in the journal when Restart returns, without a Step, and the object ends
    // up active.
    go->Restart();
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable", "A.OnEnable"}));
    EXPECT_TRUE(go->activeInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisablesAndBackEnables) {
    auto* hidden = rt::GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* go = rt::GameObject::Create("A");
    AddRecorder(go, "A");
    journal.Take();
    // The object's own switch stays on throughout. Only its place in the hierarchy turns it off,
    // so moving it back to the root is enough to enable it again.
    go->transform()->SetParent(hidden->transform());
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable"}));
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyImmediateDisablesThenDestroysTheWholeHierarchy) {
    auto* parent = rt::GameObject::Create("P");
    auto* child = rt::GameObject::Create("C");
    auto* sleeper = rt::GameObject::Create("S", rt::SceneManager::GetActiveScene(), false);
    child->transform()->SetParent(parent->transform());
    sleeper->transform()->SetParent(parent->transform());
    AddRecorder(parent, "P");
    AddRecorder(child, "C");
    AddRecorder(sleeper, "S");  // never awake: no destroy callback
    journal.Take();

    rt::DestroyImmediate(parent);
    // Two passes, parent before child in each: the whole hierarchy is disabled before the first
    // OnDestroy runs, so that callback never meets a relative that is still enabled.
    EXPECT_EQ(journal.Take(), (Lines{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_EQ(rt::SceneManager::GetActiveScene().rootCount(), 0);
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObjectAndRefusesTheTransform) {
    auto* go = rt::GameObject::Create("A");
    auto* r = AddRecorder(go, "A");
    journal.Take();
    rt::DestroyImmediate(r);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);

    // Captured after the recorder is gone, so the error searched for below can only come from the
    // refused transform.
    testing_rt::CapturedLog log;
    rt::DestroyImmediate(go->transform());
    EXPECT_EQ(go->GetComponent<rt::Transform>(), go->transform());
    EXPECT_NE(log.text().find("[error]"), std::string::npos);
}

TEST_F(LifecycleTest, DestroyCallbacksMayDestroyOthersSafely) {
    struct Chain : rt::Behaviour {
        rt::Ref<rt::GameObject> next;
        // Runs while the frame's destructions are being carried out, so it asks for another one in
        // the middle of that work.
        void OnDestroy() override { rt::Destroy(next.get()); }
    };
    auto* a = rt::GameObject::Create("A");
    auto* b = rt::GameObject::Create("B");
    a->AddComponent<Chain>()->next = b;
    AddRecorder(b, "B");
    journal.Take();
    rt::Destroy(a);
    rt::Destroy(a);  // twice is harmless
    engine.Step(kFrame);
    EXPECT_EQ(rt::SceneManager::GetActiveScene().rootCount(), 0);
    // B lives through the whole frame and is still destroyed before the same Step returns: a
    // Destroy requested during the destructions does not wait for the next frame.
    EXPECT_EQ(journal.Take(), (Lines{"B.Start", "B.Update", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"}));
}

// A dying object's hierarchy is fixed: nothing leaves it half-destroyed, nothing joins it to be
// freed without its callbacks.
TEST_F(LifecycleTest, ReparentingIntoOrOutOfADyingObjectIsRefused) {
    // Tries both directions from OnDisable, when its object is already being destroyed: moving a
    // child out and pulling an outsider in.
    struct Rescuer : rt::Behaviour {
        rt::Ref<rt::GameObject> child;
        rt::Ref<rt::GameObject> outsider;
        void OnDisable() override {
            child->transform()->SetParent(nullptr);
            outsider->transform()->SetParent(transform());
        }
    };
    auto* parent = rt::GameObject::Create("Parent");
    auto* child = rt::GameObject::Create("Child");
    auto* outsider = rt::GameObject::Create("Outsider");
    child->transform()->SetParent(parent->transform());
    auto* rescuer = parent->AddComponent<Rescuer>();
    rescuer->child = child;
    rescuer->outsider = outsider;
    AddRecorder(child, "Child");
    AddRecorder(outsider, "Outsider");
    journal.Take();
    // The raw child pointer dangles after the destroy, so survival is checked through handles. The
    // assertion on outsiderRef comes before the outsider pointer is used again.
    rt::Ref<rt::GameObject> childRef(child);
    rt::Ref<rt::GameObject> outsiderRef(outsider);

    testing_rt::CapturedLog log;
    rt::DestroyImmediate(parent);
    EXPECT_FALSE(childRef) << "destroyed with its parent";
    // The outsider's recorder writes nothing, so the refused move did not switch it off even for a
    // moment.
    EXPECT_EQ(journal.Take(), (Lines{"Child.OnDisable", "Child.OnDestroy"}));
    ASSERT_TRUE(outsiderRef);
    EXPECT_EQ(outsider->transform()->parent(), nullptr);
    EXPECT_TRUE(outsider->activeInHierarchy());
    EXPECT_EQ(rt::SceneManager::GetActiveScene().rootCount(), 1);
    EXPECT_NE(log.text().find("[error] SetParent: 'Child'"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("[error] SetParent: 'Outsider'"), std::string::npos) << log.text();
}

TEST_F(LifecycleTest, QuitRunsQuitCallbacksThenDisablesThenDestroysEverything) {
    auto* kept = rt::GameObject::Create("Kept");
    // Puts the object in the persistent scene, which makes the order of the scenes visible at
    // quit.
    rt::DontDestroyOnLoad(kept);
    AddRecorder(kept, "Kept");
    AddRecorder(rt::GameObject::Create("A"), "A");
    journal.Take();
    struct Quitter : rt::Behaviour {
        void Update() override { engine().Quit(); }
        rt::Engine& engine() { return gameObject()->engine(); }
    };
    rt::GameObject::Create("Q")->AddComponent<Quitter>();
    engine.Step(kFrame);  // quit waits for the frame to end
    EXPECT_TRUE(engine.hasQuit());
    // Quit callbacks follow behaviour order, so Kept comes first as the older one. Disabling and
    // destroying go by scene instead, the active one before the persistent one, and all disables
    // come before the first destroy.
    EXPECT_EQ(journal.Take(), (Lines{"Kept.Start", "A.Start", "Kept.Update", "A.Update", "Kept.LateUpdate",
                                     "A.LateUpdate", "Kept.Quit", "A.Quit", "A.OnDisable", "Kept.OnDisable",
                                     "A.OnDestroy", "Kept.OnDestroy"}));
    // A Step after the quit has to run nothing.
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(LifecycleTest, EngineDestructionQuitsAndRestoresThePreviousEngine) {
    {
        // Becomes the current engine on construction, so the object created below belongs to it
        // and not to the fixture's engine. The inner scope ends it while the journal is still
        // alive to take its teardown lines.
        rt::Engine inner;
        EXPECT_EQ(&rt::Engine::Current(), &inner);
        AddRecorder(rt::GameObject::Create("A"), "A");
        journal.Take();
    }
    EXPECT_EQ(journal.Take(), (Lines{"A.Quit", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(&rt::Engine::Current(), &engine);
}

TEST_F(LifecycleTest, PauseReachesAwokenBehavioursOnActiveObjects) {
    AddRecorder(rt::GameObject::Create("A"), "A");
    auto* hidden = rt::GameObject::Create("H");
    AddRecorder(hidden, "H");
    // H has been awake and enabled before, so its missing Pause and Resume come from being
    // inactive now, not from never having woken.
    hidden->SetActive(false);
    journal.Take();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(journal.Take(), (Lines{"A.Pause", "A.Resume"}));
}

}  // namespace

namespace {

// Objects kept switched off by the hundred (a pool's waiting ones) are not walked by the phases,
// and one switched on again takes its old place in the order.
TEST_F(LifecycleTest, OnlyEnabledBehavioursAreWalkedAndOneSwitchedBackOnKeepsItsPlace) {
    std::vector<rt::GameObject*> parked;
    for (int i = 0; i < 300; ++i) {
        parked.push_back(rt::GameObject::Create("P"));
        AddRecorder(parked.back(), "P" + std::to_string(i));
        // Each recorder has woken and been enabled before it is parked, so it is registered and
        // has a place in the order.
        parked.back()->SetActive(false);
    }
    auto* a = rt::GameObject::Create("A");
    AddRecorder(a, "A");
    AddRecorder(rt::GameObject::Create("B"), "B");
    engine.Step(kFrame);
    // The count holds all registered behaviours, 300 parked plus A and B, while a phase walks only
    // the two enabled ones.
    EXPECT_EQ(engine.behaviours().count(), 302);
    EXPECT_EQ(engine.behaviours().walked(), 2);

    a->SetActive(false);
    // One out and one in: P1 replaces A, so the walked number stays at 2. P1 also gets its Start
    // in the following Step, which keeps it out of the lines checked below.
    parked[1]->SetActive(true);
    engine.Step(kFrame);
    EXPECT_EQ(engine.behaviours().walked(), 2);
    a->SetActive(true);
    journal.Take();
    engine.Step(kFrame);
    // A was enabled last but runs between P1 and B, where its creation put it.
    EXPECT_EQ(journal.Take(), (Lines{"P1.FixedUpdate", "A.FixedUpdate", "B.FixedUpdate", "P1.Update", "A.Update",
                                     "B.Update", "P1.LateUpdate", "A.LateUpdate", "B.LateUpdate"}));

    rt::Destroy(a);
    engine.Step(kFrame);
    // P1 and B remain enabled, and 302 registered less the destroyed A leaves 301.
    EXPECT_EQ(engine.behaviours().walked(), 2);
    EXPECT_EQ(engine.behaviours().count(), 301);
}

}  // namespace

namespace {
class Loose : public rt::Behaviour {};
}  // namespace

// The block runs in a child process, as a death test. The inner braces destroy the behaviour
// before exit is called, so a crash in its destructor would end the process without the expected
// code 0.
TEST(LooseBehaviourTest, ABehaviourOnNoObjectGoesAwayWithoutAnEngine) {
    // As the do-nothing stand-ins kept for the whole program do, after every engine is gone.
    EXPECT_EXIT(
        {
            { Loose loose; }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
