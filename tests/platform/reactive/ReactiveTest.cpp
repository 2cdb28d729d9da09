/*
 * Checks the contract of an observable value and of the subscriptions made on it. A subscriber is
 * called at once with the current value and later for changes, and a pass through the subscribers
 * has to survive what they do in it: subscribing, disposing, setting the value again or destroying
 * it. The lifetime tests tie subscriptions to a scene object, remove that object in one of several
 * ways and then try to reach the handlers through a new value or a later frame. Handlers record
 * into locals captured by reference, so each test reads its result straight from its own stack.
 */
#include "platform/reactive/Reactive.hpp"

#include "platform/reactive/Observable.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Nine of these steps make 0.15 s, past the first tick of a 0.1 s interval and short of the
// second.
constexpr double kFrame = 1.0 / 60.0;

// Two different values of each kind the game observes.
template <class T>
struct Values;
template <>
struct Values<int> {
    static int a() { return 3; }
    static int b() { return -7; }
};
template <>
struct Values<float> {
    // Both floats are exact in binary, so the tests can compare them with == and need no
    // tolerance.
    static float a() { return 0.25f; }
    static float b() { return 1.5f; }
};
template <>
struct Values<bool> {
    static bool a() { return false; }
    static bool b() { return true; }
};
template <>
struct Values<rt::DateTime> {
    static rt::DateTime a() { return rt::DateTime(2024, 2, 29, 23, 59, 59); }
    static rt::DateTime b() { return rt::DateTime(2024, 3, 1); }
};

template <class T>
class ReactiveValueTest : public ::testing::Test {};
using ObservedKinds = ::testing::Types<int, float, bool, rt::DateTime>;
// The suite runs once per listed type. A type added to the list also needs a Values
// specialization, because the primary template is only declared and would not compile.
TYPED_TEST_SUITE(ReactiveValueTest, ObservedKinds);

TYPED_TEST(ReactiveValueTest, HearsCurrentValueAtOnceThenChangesOnly) {
    using V = Values<TypeParam>;
    rt::Reactive<TypeParam> value(V::a());
    std::vector<TypeParam> heard;
    // The returned subscription is dropped, yet later values must still arrive: letting go of the
    // handle does not unsubscribe.
    value.Subscribe([&](const TypeParam& v) { heard.push_back(v); });
    EXPECT_EQ(heard, std::vector<TypeParam>{V::a()});

    value.SetValue(V::a());
    value.SetValue(V::b());
    value.SetValue(V::b());
    value.SetValue(V::a());
    // For int the sets are 3, -7, -7, 3 on top of the initial 3, and only 3, -7, 3 is heard, since
    // setting an equal value tells nobody. The outer parentheses keep the commas in the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(heard, (std::vector<TypeParam>{V::a(), V::b(), V::a()}));
    EXPECT_EQ(value.Value(), V::a());
}

TEST(ReactiveTest, SubscribersMayComeAndGoDuringANotification) {
    rt::Reactive<int> value(0);
    std::vector<std::string> heard;
    rt::Subscription first, second, third, late;
    first = value.Subscribe([&](int v) {
        heard.push_back("first " + std::to_string(v));
        // Subscribing already calls this with 0, before `first` has been assigned, so the
        // disposals have to wait for the 1.
        if (v != 1) return;
        third.Dispose();   // not yet told: must hear nothing
        first.Dispose();   // itself, in the middle of its own call
        // The captures are still used here after the handler disposed itself, so the value must
        // keep a running handler alive until its call returns.
        late = value.Subscribe([&](int w) { heard.push_back("late " + std::to_string(w)); });
    });
    second = value.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
    third = value.Subscribe([&](int v) { heard.push_back("third " + std::to_string(v)); });
    // Forgets the calls with 0 that each Subscribe made.
    heard.clear();

    value.SetValue(1);
    // The late subscriber hears the current value once, on subscribing, not again from this pass.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "late 1", "second 1"}));
    heard.clear();
    // `late` joined at the end, so it now comes after `second`; `first` and `third` stay silent,
    // which leaves two observers.
    value.SetValue(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"second 2", "late 2"}));
    EXPECT_EQ(value.observerCount(), 2);
}

TEST(ReactiveTest, AValueSetDuringANotificationIsTheLastOneEveryoneHears) {
    rt::Reactive<float> health(0.5f);
    std::vector<float> lastHeard(3);
    for (int i = 0; i < 3; ++i)
        health.Subscribe([&, i](float v) {
            // Stored before the nested SetValue below: if that call told this subscriber at once,
            // storing afterwards would put 1.2 back over 1.0.
            lastHeard[i] = v;
            if (i == 1 && v > 1.0f) health.SetValue(1.0f);  // clamps what it is given
        });

    // Subscriber 1 answers 1.2 by setting 1.0 in the middle of the pass. Subscriber 2 must not be
    // left with the older 1.2, whichever order the two values reach it in.
    health.SetValue(1.2f);
    EXPECT_EQ(health.Value(), 1.0f);
    EXPECT_EQ(lastHeard, (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

TEST(ReactiveTest, AValueReplacedByANewOneTellsItsOldSubscribersNothing) {
    auto value = std::make_unique<rt::Reactive<int>>(5);
    std::vector<int> heard;
    rt::Subscription sub = value->Subscribe([&](int v) { heard.push_back(v); });
    // The new value is built first and the old one is destroyed by the assignment, while `sub`
    // still refers to it.
    value = std::make_unique<rt::Reactive<int>>(9);
    value->SetValue(10);
    sub.Dispose();  // the value it watched is gone: nothing to undo
    EXPECT_EQ(heard, std::vector<int>{5});
}

TEST(ReactiveTest, AValueMayBeDestroyedByItsOwnSubscriber) {
    auto value = std::make_unique<rt::Reactive<int>>(0);
    int calls = 0;
    value->Subscribe([&](int v) {
        ++calls;
        // The call made on subscribing passes 0, so the value is destroyed only inside its own
        // SetValue(1), with that call still on the stack.
        if (v == 1) value.reset();
    });
    value->Subscribe([&](int) { ++calls; });
    calls = 0;
    value->SetValue(1);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(calls, 2);  // the pass in progress finishes on the copy it holds
}

// How an object a subscription was added to goes away.
struct Ending {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool toBehaviour;  // added to a behaviour, else to its game object
    // Must leave the owner gone on return. Where removal waits for the frame, the function steps
    // the engine itself.
    std::function<void(rt::Engine&, rt::GameObject*, rt::Behaviour*)> end;
};

struct Holder : rt::Behaviour {};

class LifetimeTest : public ::testing::TestWithParam<Ending> {};

TEST_P(LifetimeTest, SubscriptionsEndWithTheirObject) {
    rt::Engine engine;
    rt::SceneManager::SetSceneLoader([](rt::Scene&, const std::string&) {});
    rt::GameObject* go = rt::GameObject::Create("Shop");
    rt::Behaviour* holder = go->AddComponent<Holder>();
    // The cast gives both branches a common type; a Behaviour pointer and a GameObject pointer
    // have none of their own.
    rt::Object* owner = GetParam().toBehaviour ? static_cast<rt::Object*>(holder) : go;

    rt::Reactive<bool> initComplete(false);
    int heard = 0, ticks = 0;
    rt::Subscription onValue = initComplete.Subscribe([&](bool) { ++heard; });
    onValue.AddTo(owner);
    rt::Subscription onTick = rt::Observable::Interval(0.1).Subscribe([&](auto) { ++ticks; });
    onTick.AddTo(owner);
    for (int i = 0; i < 9; ++i) engine.Step(kFrame);
    ASSERT_EQ(ticks, 1);

    GetParam().end(engine, go, holder);
    initComplete.SetValue(true);
    // Half a second, room for several more ticks if the interval were still running.
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(onValue.disposed());
    EXPECT_TRUE(onTick.disposed());
    // The value has let go of the observer, not merely stopped calling it.
    EXPECT_EQ(initComplete.observerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LifetimeTest,
    ::testing::Values(
        Ending{"ObjectDestroyed", false,
               [](rt::Engine& e, rt::GameObject* go, rt::Behaviour*) {
                   rt::Destroy(go);
                   e.Step(kFrame);
               }},
        Ending{"ObjectDestroyedAtOnce", false,
               [](rt::Engine&, rt::GameObject* go, rt::Behaviour*) { rt::DestroyImmediate(go); }},
        Ending{"BehaviourDestroyedAlone", true,
               [](rt::Engine&, rt::GameObject*, rt::Behaviour* b) { rt::DestroyImmediate(b); }},
        Ending{"SceneLoaded", true,
               [](rt::Engine& e, rt::GameObject*, rt::Behaviour*) {
                   rt::SceneManager::LoadScene("1_Map");
                   e.Step(kFrame);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST that shares just the suite name with the parameterized cases: it runs once and has
// no Ending.
TEST(LifetimeTest, NothingOfAnEndedChainRunsAndItsHandlersAreFreed) {
    rt::Engine engine;
    rt::GameObject* popup = rt::GameObject::Create("Popup");
    rt::Reactive<int> money(0);
    auto token = std::make_shared<int>(0);
    int checks = 0, heard = 0;
    // Subscribing sends 0 through the chain, so checks and heard are both 1 from here on. The
    // predicate counts its calls and lets every value pass.
    money.AsObservable()
        .Where([&checks, token](int) { return ++checks > 0; })
        .Subscribe([&heard, token](int) { ++heard; })
        .AddTo(popup);
    // One count for the local and one for the copy in each of the two lambdas; a further copy of a
    // handler kept in the chain would show here.
    ASSERT_EQ(token.use_count(), 3);

    rt::DestroyImmediate(popup);
    money.SetValue(1);  // before any frame: the predicate may read the dead popup
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(heard, 1);
    // The handlers may be freed as late as the next frame, so the count is read after a step.
    engine.Step(kFrame);
    EXPECT_EQ(token.use_count(), 1);
}

TEST(LifetimeTest, ASubscriptionEndedInsideItsChainHearsNothingMore) {
    rt::Reactive<int> value(0);
    rt::Subscription sub;
    int heard = 0;
    sub = value.AsObservable()
              .Where([&](int v) {
                  // The predicate still returns true, so only the disposal can keep the 1 from the
                  // handler. The earlier 0 passes while `sub` is still empty.
                  if (v == 1) sub.Dispose();
                  return true;
              })
              .Subscribe([&](int) { ++heard; });
    value.SetValue(1);
    EXPECT_EQ(heard, 1);
}

TEST(LifetimeTest, ASubscriptionAddedToNothingEndsAtOnce) {
    rt::Reactive<int> value(1);
    int heard = 0;
    rt::Subscription sub = value.Subscribe([&](int) { ++heard; });
    sub.AddTo(nullptr);
    value.SetValue(2);
    EXPECT_TRUE(sub.disposed());
    EXPECT_EQ(heard, 1);
}

// The counterpart of the endings above: destroying one object must leave another's subscriptions
// alone. The two calls heard are the 0 on subscribing and the 1 set after the frame.
TEST(LifetimeTest, AnObjectThatLivesKeepsItsSubscriptions) {
    rt::Engine engine;
    rt::GameObject* map = rt::GameObject::Create("Map");
    rt::GameObject* other = rt::GameObject::Create("Other");
    rt::Reactive<int> stars(0);
    int heard = 0;
    stars.Subscribe([&](int) { ++heard; }).AddTo(map);
    rt::Destroy(other);
    engine.Step(kFrame);
    stars.SetValue(1);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(stars.observerCount(), 1);
}

}  // namespace
