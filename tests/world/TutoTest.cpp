// The tutorial pages and the prologue on a small stage: which sign shows its page to which player
// (and one set to start at once, without the hero), what a page does to time and what its close
// button does, the prologue's pages one over another and time coming back after the last, and the
// manager's way to the pages.
#include "world/Tuto.hpp"

#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "units/UnitPlayer.hpp"
#include "world/Trigger_Tuto.hpp"

#include "support/StageRig.hpp"

#include <vector>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

// Builds the pages by hand, with no content loaded: three tutorial pages, two prologue pages and a
// background, all hidden at first. The tests then either set signs before the hero or call the
// pages and the manager directly, and read the result from which pages are on and from the time
// scale.
class TutoTest : public StageRig {
protected:
    TutoTest() {
        auto* go = rt::GameObject::Create("Tuto");
        tuto = go->AddComponent<Tuto>();
        for (int i = 0; i < 3; ++i) tuto->go_TutoList.emplace_back(Page("Tuto_" + std::to_string(i), go));
        for (int i = 0; i < 2; ++i) tuto->go_PrologueList.emplace_back(Page("Prologue_" + std::to_string(i), go));
        tuto->go_PrologueBg = Page("PrologueBg", go);
    }
    // Some tests end with a page still open and time at 0.1, so normal speed is put back for
    // whatever runs next.
    ~TutoTest() override { rt::Time::SetTimeScale(1.0f); }

    static rt::GameObject* Page(const std::string& name, rt::GameObject* parent) {
        auto* page = rt::GameObject::Create(name);
        page->transform()->SetParent(parent->transform(), false);
        page->SetActive(false);
        return page;
    }
    // A sign at x (where the hero stands, unless told), its delay from its start to its page.
    Trigger_Tuto* Sign(int page, EnumList::EVENTTRIGGER trigger = EnumList::EVENTTRIGGER::Coll, float x = 0.0f,
                       float delay = 0.0f) {
        auto* go = rt::GameObject::Create("Trigger_Tuto");
        // The object stays off while its fields are filled, so the sign first comes to life with
        // its page, trigger, delay and box all in place.
        go->SetActive(false);
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        auto* sign = go->AddComponent<Trigger_Tuto>();
        sign->ShowTutoNum = page;
        sign->Trigger = trigger;
        sign->EventDelayTime = delay;
        sign->CollCheckBox = go->AddComponent<rt::BoxCollider>();
        go->SetActive(true);
        return sign;
    }
    static std::vector<bool> Shown(const std::vector<rt::Ref<rt::GameObject>>& pages) {
        std::vector<bool> shown;
        for (const auto& page : pages) shown.push_back(page->activeSelf());
        return shown;
    }

    Tuto* tuto = nullptr;
};

TEST_F(TutoTest, ASignShowsItsPageOnlyToAPlayerWhoHasNotGotFarEnoughAndThenGoes) {
    struct Case {
        int page, furthestStage;
        bool shown;
    };
    // Pages 0 and 1 are for a player whose furthest stage is still 0, page 2 for one up to stage
    // 3. The sign for page 5 fires even at stage 20, but there is no such page, so nothing shows
    // and time keeps its speed.
    const Case cases[] = {
        {0, 0, true}, {0, 1, false}, {1, 0, true}, {1, 1, false}, {2, 3, true}, {2, 4, false}, {5, 20, true},
    };
    AddHero()->SetUnitPos({0.0f, 0.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", furthest stage " << c.furthestStage);
        manager->SetBaseInfo(BASEINFOTYPE::Max_0_Stage, c.furthestStage);
        // Closes the page the last case may have opened and brings time back to 1, so each case
        // starts alike.
        tuto->btn_CloseTuto_2();
        Trigger_Tuto* sign = Sign(c.page);
        Frames(5);
        EXPECT_FALSE(sign->gameObject()->activeSelf());
        // With -1 no index matches, so every page is expected to be off.
        const int shownPage = c.shown && c.page < 3 ? c.page : -1;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tuto->go_TutoList[i]->activeSelf(), i == shownPage) << "page " << i;
        EXPECT_FLOAT_EQ(rt::Time::timeScale(), c.shown && c.page < 3 ? 0.1f : 1.0f);
    }
}

TEST_F(TutoTest, ASignPassedStaysPassedWhenItsStretchComesBack) {
    AddHero()->SetUnitPos({0.0f, 0.0f, 0.0f});
    Trigger_Tuto* sign = Sign(1, EnumList::EVENTTRIGGER::Coll, 50.0f);  // far from the hero
    // At 50 the sign cannot be touched by the hero at 0. Its page can come only from the state set
    // here, so a sign that went back to Ready when switched on would never show it.
    sign->State = EnumList::EVENTSTATE::Play;  // as if touched before its stretch went
    sign->gameObject()->SetActive(false);
    sign->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_TRUE(tuto->go_TutoList[1]->activeSelf()) << "it went on from where it was";
}

TEST_F(TutoTest, ASignSetToStartAtOnceShowsItsPageAfterItsDelaysWithTheHeroFarAway) {
    AddHero()->SetUnitPos({0.0f, 0.0f, 0.0f});
    Trigger_Tuto* sign = Sign(2, EnumList::EVENTTRIGGER::Start, 50.0f, 0.5f);
    // These frames stop short of the half second, and the wait after them allows 0.2 s more, so
    // the page is caught coming neither too early nor too late.
    Frames(24);
    EXPECT_FALSE(tuto->go_TutoList[2]->activeSelf()) << "its delay is not over";
    EXPECT_TRUE(Until([&] { return tuto->go_TutoList[2]->activeSelf(); }, 0.2));
    EXPECT_FALSE(sign->gameObject()->activeSelf());
}

TEST_F(TutoTest, EachCloseButtonBringsTimeBackAndHidesThePages) {
    using Close = void (Tuto::*)();
    for (Close close : {&Tuto::btn_CloseTuto_0, &Tuto::btn_CloseTuto_1, &Tuto::btn_CloseTuto_2}) {
        // Opened again for each button, so every one of them has a page to hide and slowed time to
        // restore.
        tuto->ShowTuto(1);
        EXPECT_EQ(Shown(tuto->go_TutoList), std::vector<bool>({false, true, false}));
        EXPECT_FLOAT_EQ(rt::Time::timeScale(), 0.1f);
        (tuto->*close)();
        EXPECT_EQ(Shown(tuto->go_TutoList), std::vector<bool>({false, false, false}));
        EXPECT_FLOAT_EQ(rt::Time::timeScale(), 1.0f);
    }
}

TEST_F(TutoTest, ThePrologueStopsTimeLaysItsPagesOverEachOtherAndPastTheLastGivesTimeBack) {
    tuto->ShowPrologue();
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 0.0f);
    EXPECT_TRUE(tuto->go_PrologueBg->activeSelf());
    EXPECT_EQ(Shown(tuto->go_PrologueList), std::vector<bool>({true, false}));
    // The second page comes on while the first stays on beneath it. The next call finds no page
    // left and ends the prologue.
    manager->NextPrologue();
    EXPECT_EQ(Shown(tuto->go_PrologueList), std::vector<bool>({true, true}));
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 0.0f);
    manager->NextPrologue();
    EXPECT_EQ(Shown(tuto->go_PrologueList), std::vector<bool>({false, false}));
    EXPECT_FALSE(tuto->go_PrologueBg->activeSelf());
    // Time need not be back in the same frame, so the check waits for it where the others read the
    // scale at once.
    EXPECT_TRUE(Until([] { return rt::Time::timeScale() >= 1.0f; }, 1.0)) << "time comes back within a second";
}

TEST_F(TutoTest, TheManagerShowsAPageOnlyForANumberAndABadNumberShowsNone) {
    // With three pages the good numbers are 0 to 2, so these are the nearest bad ones on either
    // side. Neither may slow time, or the player would be left in slow motion with no page to
    // close.
    for (int n : {-1, 3}) {
        manager->ShowTuto(n);
        EXPECT_EQ(Shown(tuto->go_TutoList), std::vector<bool>({false, false, false})) << n;
        EXPECT_FLOAT_EQ(rt::Time::timeScale(), 1.0f) << n;
    }
    manager->ShowTuto(2);
    EXPECT_EQ(Shown(tuto->go_TutoList), std::vector<bool>({false, false, true}));
}

TEST(TutoWithoutPages, TheManagersTutorialRelaysDoNothing) {
    // Declared before the engine and so destroyed after it: the folder is there for the engine's
    // whole life.
    TempDataFolder data;
    rt::Engine engine;
    Manager* manager = Manager::Instance();
    manager->ShowTuto(0);
    manager->ShowPrologue();
    manager->NextPrologue();
    // With pages present, these calls would have set time to 0.1 or 0. A step is run so that a
    // change coming a frame late would show as well.
    engine.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 1.0f);
}

}  // namespace
