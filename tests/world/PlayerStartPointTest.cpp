// The start point of a stage: play begins at it, it hides itself, and a stage opening with the
// prologue in a fresh game keeps the attack button for the tutorial.
#include "world/PlayerStartPoint.hpp"

#include "core/EnumNames.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "presentation/Ctl_Button.hpp"
#include "units/UnitPlayer.hpp"

#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Brings a start point into play on a floor with a hero and checks where play begins and what
// becomes of the attack button. Start ends any running play, sets the point up while it is
// switched off, switches it on and waits until the manager reports play. Buttons must exist before
// Start, because the point changes the ones it finds.
class PlayerStartPointTest : public StageRig {
protected:
    PlayerStartPointTest() {
        Box("BG_COLL", -10, -0.5f, 40, 0.5f);
        AddHero();
    }

    // Starts play from a point at x, as a stage's first frame does.
    PlayerStartPoint* Start(float x, bool prologue) {
        // Without this, the wait below could be met at once by play that is still running from the
        // case before.
        manager->GameStop();  // the stage before has ended
        auto* go = rt::GameObject::Create("PlayerStartPoint");
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        auto* point = go->AddComponent<PlayerStartPoint>();
        point->ShowPrologue = prologue;
        go->SetActive(true);
        // An ASSERT macro returns without a value and cannot be used in a function that returns a
        // pointer, hence ADD_FAILURE.
        if (!Until([&] { return manager->isGamePlay(); }, 1.0)) ADD_FAILURE() << "play never began";
        return point;
    }
    Ctl_Button* Button(EnumList::BTNLIST type, bool shown) {
        auto* go = rt::GameObject::Create(std::string(EnumName(type)));
        go->SetActive(shown);
        auto* button = go->AddComponent<Ctl_Button>();
        button->Type = type;
        return button;
    }
};

TEST_F(PlayerStartPointTest, PlayBeginsAtThePointWhichThenHidesItself) {
    PlayerStartPoint* point = Start(6, false);
    EXPECT_FALSE(point->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetMode(), EnumList::MENU::GamePlay);
    EXPECT_FLOAT_EQ(manager->GetPlayerPosX(), 6.0f);
}

TEST_F(PlayerStartPointTest, TheAttackButtonWaitsForThePrologueOnlyInAFreshGame) {
    struct Case {
        std::string name;
        bool prologue;
        int maxStage;
        bool shownBefore, shownAfter;
    };
    // Three outcomes: prologue in a fresh game (highest stage 0) hides the button; no prologue
    // shows it, even if it was away; prologue with stages already played leaves it as it was,
    // shown or not.
    const std::vector<Case> cases = {
        {"prologue, fresh game", true, 0, true, false},
        {"no prologue, fresh game", false, 0, false, true},
        {"prologue, stages already played", true, 3, true, true},
        {"prologue, stages already played, button away", true, 3, false, false},
        {"no prologue, stages already played", false, 3, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->SetBaseInfo(EnumList::BASEINFOTYPE::Max_0_Stage, c.maxStage);
        Ctl_Button* attack = Button(EnumList::BTNLIST::btn_Attack, c.shownBefore);
        Ctl_Button* jump = Button(EnumList::BTNLIST::btn_Jump, true);
        Start(0, c.prologue);
        EXPECT_EQ(attack->gameObject()->activeSelf(), c.shownAfter);
        EXPECT_TRUE(jump->gameObject()->activeSelf()) << "only the attack button is the tutorial's";
        // Removed at once, so the next case has only its own pair of buttons.
        rt::DestroyImmediate(attack->gameObject());
        rt::DestroyImmediate(jump->gameObject());
    }
}

}  // namespace
