// The hero list on the real content: the hero it shows runs on the spot, the others stay hidden.
#include "platform/animation/Animator.hpp"
#include "units/ChrList.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitPlayer.hpp"

#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Shows the first hero of the list in two ways and checks that his base layer plays the run while
// his state stays idle; the cases begin and end with him hidden, so either can come first.
class HeroListShow : public GameFixture {
protected:
    // Without a state on layer 0 the text "(none)" makes the comparison fail readably, and no
    // empty result is dereferenced.
    std::string BaseClip(const UnitPlayer& hero) {
        const auto state = hero.sc_UnitAnimation->sc_Ani->GetCurrentState(0);
        return state ? std::string(state->clipName()) : "(none)";
    }
};

TEST_F(HeroListShow, TheShownHeroPlaysTheRunLoop) {
    struct Case {
        std::string name;
        std::function<void(ChrList&)> show;
    };
    const std::vector<Case> cases = {
        {"NoPlayChr_Hide", [](ChrList& list) { list.NoPlayChr_Hide(0); }},
        {"ShowChr", [](ChrList& list) { list.ShowChr(0, {2.0f, 0.0f, 0.0f}); }},
    };
    ToMap();
    ChrList& list = *manager->sc_ChrList;
    UnitPlayer& hero = *list.sc_UnitPlayerList.at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(hero.gameObject()->activeSelf()) << "the map hides every hero";
        c.show(list);
        engine.Step(1.0 / 60.0);
        EXPECT_TRUE(hero.gameObject()->activeSelf());
        EXPECT_EQ(BaseClip(hero), "run0");
        EXPECT_EQ(hero.MainState, EnumList::UNITACTION::idle) << "an animation only, no run";
        // No hero has the number -1, so none is kept visible, and the next case finds him hidden
        // as it requires.
        list.NoPlayChr_Hide(-1);
        EXPECT_FALSE(hero.gameObject()->activeSelf());
    }
}

}  // namespace
