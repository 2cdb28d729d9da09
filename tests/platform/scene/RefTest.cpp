/*
 * Checks that a handle follows its target's life: it empties when the target is destroyed,
 * directly or along with its parent or object, and throws on use after that. The fixture builds a
 * parent with a child that carries a recorder, so one destroy can reach objects, a behaviour and a
 * transform.
 */
#include "platform/scene/Journal.hpp"

#include "platform/scene/Ref.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

namespace {

using testing_rt::Journal;
using testing_rt::Recorder;

constexpr double kFrame = 1.0 / 60.0;

// The three ways of asking whether a handle is empty must agree.
template <class T>
void ExpectEmpty(const rt::Ref<T>& ref) {
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(ref.get(), nullptr);
}

class RefTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose teardown still writes to it
    rt::Engine engine;
    // Members initialise in declaration order, so these have to stay below the engine they are
    // created in.
    rt::GameObject* parent = rt::GameObject::Create("Parent");
    rt::GameObject* child = rt::GameObject::Create("Child");
    Recorder* recorder = child->AddComponent<Recorder>(journal, "Child");

    void SetUp() override { child->transform()->SetParent(parent->transform()); }
};

TEST_F(RefTest, DestroyEmptiesHandlesOnlyAtTheEndOfTheFrame) {
    rt::Ref<rt::GameObject> toParent = parent;
    rt::Ref<rt::GameObject> toChild = child;
    rt::Ref<Recorder> toRecorder = recorder;
    rt::Ref<rt::Transform> toTransform = child->transform();

    rt::Destroy(parent);
    // Until the frame ends the handles still lead to live objects, including those below the
    // doomed parent.
    EXPECT_EQ(toParent.get(), parent);
    EXPECT_EQ(toRecorder->gameObject(), child);

    engine.Step(kFrame);
    ExpectEmpty(toParent);
    ExpectEmpty(toChild);
    ExpectEmpty(toRecorder);
    ExpectEmpty(toTransform);
}

TEST_F(RefTest, DestroyImmediateEmptiesAtOnceAndAComponentDestroyLeavesTheObject) {
    rt::Ref<rt::GameObject> toChild = child;
    rt::Ref<Recorder> toRecorder = recorder;
    rt::DestroyImmediate(recorder);
    ExpectEmpty(toRecorder);
    EXPECT_TRUE(toChild);

    rt::DestroyImmediate(parent);
    ExpectEmpty(toChild);
}

TEST_F(RefTest, DerefOfAnEmptyHandleThrows) {
    rt::Ref<Recorder> toRecorder = recorder;
    rt::DestroyImmediate(child);
    EXPECT_THROW(toRecorder->name(), rt::MissingReferenceError);
    EXPECT_THROW(*toRecorder, rt::MissingReferenceError);
    // A handle that was never set throws just like one emptied by a destroy.
    EXPECT_THROW(rt::Ref<Recorder>()->name(), rt::MissingReferenceError);
}

TEST_F(RefTest, ConvertsToBaseCastsDownAndComparesByTarget) {
    rt::Ref<Recorder> toRecorder = recorder;
    rt::Ref<rt::Behaviour> asBehaviour = toRecorder;
    rt::Ref<rt::Component> asComponent = asBehaviour;
    EXPECT_TRUE(asComponent == toRecorder);
    EXPECT_TRUE(asComponent == recorder);
    // Same game object but another component, so the handles differ: the target itself is
    // compared, not its owner.
    EXPECT_FALSE(asComponent == rt::Ref<rt::Component>(child->transform()));

    EXPECT_EQ(rt::Ref<Recorder>::From(asComponent).get(), recorder);
    // A failed downcast gives an empty handle and does not throw.
    EXPECT_EQ(rt::Ref<Recorder>::From(child->transform()).get(), nullptr);
    EXPECT_EQ(rt::Ref<rt::GameObject>::From(static_cast<rt::Object*>(child)).get(), child);
    EXPECT_EQ(rt::Ref<Recorder>::From(nullptr).get(), nullptr);

    rt::DestroyImmediate(child);
    EXPECT_TRUE(asComponent == rt::Ref<rt::Component>());  // two empty handles are equal
    EXPECT_EQ(rt::Ref<Recorder>::From(asComponent).get(), nullptr);
}

}  // namespace
