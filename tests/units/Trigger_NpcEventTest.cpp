// The survivors met on their stages: each stage's script on a small authored stage, its delayed
// steps kept to a stage that is still being played.
#include "units/Trigger_NpcEvent.hpp"

#include "core/Info.hpp"
#include "core/Info_ShowInfo.hpp"
#include "core/StageHud.hpp"
#include "platform/scene/Transform.hpp"
#include "units/ShowPlay.hpp"
#include "world/TriggerRig.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Plays a survivor's meeting out on small stages: a test sets the stage number, moves the hero
// near, steps frames and compares what the trigger did to the figure, the HUD, the key count and
// the recorded markers. This HUD records two calls, npcActive keeping the whole sequence while
// talk holds just the latest one. The record outlives a single meeting, so a test that meets twice
// has to clear it.
class NpcHud : public StageHud {
public:
    std::vector<bool> npcActive;
    std::optional<EnumList::TALK> talk;
    float talkDelay = 0.0f;
    void ui_Img_NpcActive(bool state) override { npcActive.push_back(state); }
    void ui_Img_NpcTalk(EnumList::SPEECHBUBBLETYPE /*type*/, EnumList::TALK t, float delayTime) override {
        talk = t;
        talkDelay = delayTime;
    }
};

class NpcEventTest : public TriggerRig {
protected:
    NpcEventTest() {
        hud = rt::GameObject::Create("NpcHud")->AddComponent<NpcHud>();
        manager->sc_Ui_InGameInfo = hud;
        WatchPool("fx_GetChr", "Fx/fx_GetChr");
    }
    // The level is set before the trigger is built because the script behaves by stage number. The
    // two frames let it hide or turn the figure before the hero comes.
    void Meet(int stage) {
        Level(stage, 0);
        Build("NpcEvent");
        meeting = Only<Trigger_NpcEvent>();
        npc = meeting->go_Npc.get();
        head = meeting->tm_NpcHead.get();
        Frames(2);
    }
    int Keys() { return manager->GetItemKey(EnumList::TRIGGERITEMKEY::Key); }
    // Cuts down to whole frames, so the tests wait a little past a due step: 3.2 s for the one at
    // 3 s, then 10 s more, 13.2 s in all, for the one at 13 s.
    int Seconds(float s) const { return static_cast<int>(s / kFrame); }

    NpcHud* hud = nullptr;
    Trigger_NpcEvent* meeting = nullptr;
    rt::GameObject* npc = nullptr;
    rt::Transform* head = nullptr;
};

TEST_F(NpcEventTest, OnStage18HeAppearsTalksHandsAKeyAfter13SecondsAndLeavesOnceThePastHeroIsBy) {
    Meet(18);
    // Given by hand before the hero arrives, so the meeting has a show to start and the pointer
    // check below can tell it is this one.
    meeting->sc_ShowPlay = npc->AddComponent<ShowPlay>();
    meeting->info_Show = std::make_shared<Info_ShowInfo>();
    EXPECT_FALSE(npc->activeSelf()) << "hidden until the hero comes";
    EXPECT_EQ(npc->transform()->localPosition(), glm::vec3(0.0f)) << "he stands on the trigger";
    HeroAt(5.0f);
    Frames(2);
    EXPECT_TRUE(npc->activeSelf());
    EXPECT_EQ(meeting->sc_ShowPlay->ShowData, meeting->info_Show) << "his show plays";
    ASSERT_EQ(markers->bubbles.size(), 1u);
    EXPECT_EQ(markers->bubbles[0].over, head);
    EXPECT_EQ(markers->bubbles[0].talk, EnumList::TALK::Arrow_Left);
    EXPECT_EQ(markers->bubbles[0].sizeY, 0.1f);
    EXPECT_EQ(hud->npcActive, std::vector<bool>{false});
    EXPECT_EQ(Shown("fx_GetChr"), 1);

    Frames(Seconds(3.2f));
    ASSERT_EQ(markers->timers.size(), 1u) << "a 10 s countdown 3 s later";
    EXPECT_EQ(markers->timers[0].over, head);
    EXPECT_EQ(markers->timers[0].seconds, 10.0f);
    EXPECT_EQ(Keys(), 0);
    Frames(Seconds(10.0f));
    EXPECT_EQ(Keys(), 1) << "the key 13 s after the meeting";
    EXPECT_TRUE(meeting->bTriggerNpcHide);

    // The two positions bracket the point where he leaves: with the hero at 6.4 he stays, at 6.6
    // he goes.
    HeroAt(6.4f);
    Frames(2);
    EXPECT_TRUE(npc->activeSelf()) << "the hero is not past his head yet";
    HeroAt(6.6f);
    Frames(2);
    EXPECT_FALSE(npc->activeSelf());
    EXPECT_EQ(hud->npcActive, (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown("fx_GetChr"), 2);
    EXPECT_EQ(markers->bubbles.size(), 1u) << "met once";
}

TEST_F(NpcEventTest, HisDelayedStepsAreDroppedWhenPlayHasStoppedAsTheyFallDue) {
    Meet(24);
    HeroAt(5.0f);
    Frames(2);
    manager->GameStop();
    // Outlasts both waits, 3 s and 13 s, so an empty timer list means the countdown was dropped
    // and is not merely still to come.
    Frames(Seconds(14.0f));
    EXPECT_TRUE(markers->timers.empty());
    EXPECT_EQ(Keys(), 0);
    EXPECT_FALSE(meeting->bTriggerNpcHide);
}

TEST_F(NpcEventTest, OnStages15And33HeWaitsTurnedAwayAndJoinsTheHudWhenReached) {
    struct Case {
        int stage;
        EnumList::TALK talk;
    };
    for (const Case& c : {Case{15, EnumList::TALK::Smile}, Case{33, EnumList::TALK::Arrow_Left}}) {
        SCOPED_TRACE(c.stage);
        hud->npcActive.clear();
        Meet(c.stage);
        EXPECT_TRUE(npc->activeSelf());
        EXPECT_EQ(npc->transform()->rotation(), Info::GetRotationDir(EnumList::DIR::Left));
        HeroAt(5.0f);
        Frames(2);
        EXPECT_FALSE(npc->activeSelf());
        EXPECT_EQ(hud->npcActive, std::vector<bool>{true});
        EXPECT_EQ(hud->talk, c.talk);
        EXPECT_EQ(hud->talkDelay, 2.0f);
        EXPECT_FALSE(meeting->gameObject()->activeSelf()) << "done for good";
        // The hero steps back before the next round builds its trigger; left at 5 he would be met
        // during Meet's own frames, before the waiting pose is checked.
        HeroAt(2.0f);
        meeting->gameObject()->SetActive(false);  // this stage's copy out of the way of the next
    }
}

TEST_F(NpcEventTest, OnAnyOtherStageHeKeepsHisAuthoredLookAndNothingHappens) {
    Meet(3);
    EXPECT_TRUE(npc->activeSelf());
    HeroAt(5.0f);
    Frames(Seconds(14.0f));
    EXPECT_TRUE(npc->activeSelf());
    EXPECT_TRUE(markers->bubbles.empty());
    EXPECT_TRUE(hud->npcActive.empty());
    EXPECT_EQ(Keys(), 0);
}

}  // namespace
