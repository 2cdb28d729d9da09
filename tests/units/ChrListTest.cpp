/*
 * Checks which heroes the list shows and where they stand once it has placed them. Every test
 * starts with three heroes entered in the list and one engine frame behind them, then calls the
 * list and reads the heroes' own active flags and positions. The further frames are there to prove
 * that a hero's update does not move him from his place.
 */
#include "units/ChrList.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "units/UnitPlayer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChrListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list = rt::GameObject::Create("ChrList")->AddComponent<ChrList>();
        for (const char* name : {"Hero0", "Hero1", "Hero2"}) {
            heroes.push_back(rt::GameObject::Create(name)->AddComponent<UnitPlayer>());
            // Same order in both, so index i of the list is heroes[i].
            list->sc_UnitPlayerList.emplace_back(heroes.back());
        }
        engine.Step(1.0 / 60.0);
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* hero : heroes) shown.push_back(hero->gameObject()->activeSelf());
        return shown;
    }

    rt::Engine engine;
    ChrList* list = nullptr;
    std::vector<UnitPlayer*> heroes;
};

TEST_F(ChrListTest, OneHeroShownOrNone) {
    list->NoPlayChr_Hide(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    // No hero has index -1, so all are hidden.
    list->NoPlayChr_Hide(-1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    list->AllShow();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(ChrListTest, ShownHeroesStayWhereTheyArePlaced) {
    list->ShowChr(0, {3, 1.5f, 0});
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(heroes[0]->transform()->position(), glm::vec3(3, 1.5f, 0)) << "kept through his update";
    // Floors are 1.5 apart, so y = 1.5 is floor 1.
    EXPECT_EQ(heroes[0]->FloorNum, 1);

    // One position short on purpose: the third hero is shown but not moved.
    const std::vector<glm::vec3> positions{{1, 0, 0}, {2, 0, 0}};
    list->AllShow(positions);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(heroes[0]->transform()->position(), positions[0]);
    EXPECT_EQ(heroes[1]->transform()->position(), positions[1]);
    EXPECT_EQ(heroes[2]->transform()->position(), glm::vec3(0)) << "no position given";
}

}  // namespace
