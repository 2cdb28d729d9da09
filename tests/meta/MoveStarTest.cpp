/*
 * Follows one star through its wait, its flight and its arrival, measured in game time. The
 * fixture steps an engine by hundredths of a second and counts arrivals through the star's
 * callback, while the tests read its state, position and effect object between steps.
 */
#include "meta/MoveStar.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

namespace {

class MoveStarTest : public ::testing::Test {
protected:
    MoveStarTest() {
        auto* go = rt::GameObject::Create("MoveStar");
        fx = rt::GameObject::Create("Fx");
        fx->transform()->SetParent(go->transform());
        star = go->AddComponent<MoveStar>();
        star->go_Fx = fx;
        star->SetMoveStarDeathEvent([this] { ++arrivals; });
    }
    // Steps of 1/100 s until `seconds` of game time have passed since the flight was set.
    void RunTo(double seconds) {
        // The small margin absorbs rounding in the repeated sum of 0.01, which could otherwise
        // cost an extra step.
        while (elapsed + 1e-9 < seconds) {
            engine.Step(0.01);
            elapsed += 0.01;
        }
    }
    glm::vec3 Where() const { return star->transform()->position(); }

    rt::Engine engine;
    MoveStar* star = nullptr;
    rt::GameObject* fx = nullptr;
    int arrivals = 0;
    double elapsed = 0.0;
};

TEST_F(MoveStarTest, TheThirdStarWaitsSixTenthsThenFliesForTwoThirdsOfASecond) {
    const glm::vec3 a(0, 0, 0), b(30, -6, 0);
    // Index 2 waits 0.6 s, and speed 1.5 gives a flight of 1 / 1.5 = 0.667 s whatever the
    // distance, so arrival is due at about 1.267 s.
    star->SetMove(2, 1.5f, a, b);
    EXPECT_EQ(Where(), a);
    EXPECT_FALSE(fx->activeSelf());
    RunTo(0.58);
    EXPECT_EQ(star->State, EnumList::EVENTSTATE::Ready);
    EXPECT_EQ(Where(), a);
    RunTo(0.63);
    EXPECT_EQ(star->State, EnumList::EVENTSTATE::Play);
    EXPECT_TRUE(fx->activeSelf());
    RunTo(0.6 + 1.0 / 3.0 + 0.02);
    EXPECT_NEAR(Where().x, 15.0f, 1.0f) << "halfway half way through the flight";
    RunTo(0.6 + 2.0 / 3.0 - 0.03);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(star->gameObject()->activeSelf());
    RunTo(0.6 + 2.0 / 3.0 + 0.03);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Where(), b);
    EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(MoveStarTest, AFlightSetAgainStartsOverFromItsOwnWait) {
    star->SetMove(0, 2.0f, {0, 0, 0}, {1, 0, 0});
    RunTo(0.8);
    ASSERT_EQ(arrivals, 1);
    // The first arrival switched the object off, so setting a new flight has to switch it on
    // again. The callback is not registered a second time.
    star->SetMove(1, 2.0f, {5, 0, 0}, {6, 0, 0});
    // RunTo measures from the latest SetMove, so the clock is reset by hand.
    elapsed = 0.0;
    EXPECT_TRUE(star->gameObject()->activeSelf());
    RunTo(0.25);
    EXPECT_EQ(star->State, EnumList::EVENTSTATE::Ready);
    EXPECT_EQ(Where(), glm::vec3(5, 0, 0));
    RunTo(0.9);
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
