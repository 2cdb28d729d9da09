// The map's cut-scenes on the real content: the list shows one scene with its number and marks
// it seen (the count only rises); every scene is a short one with actors that move and speak, and
// the last alone is the ending; a scene slows the game half a second before its end and then asks
// the screen for its close button, or for the ending button after the last scene; actors play
// their animations each its delay after the one before; speech bubbles come in order, each
// replacing the last, and start over when the scene is shown again; a line from the text table is
// said in the player's language. Pictures of two scenes.
#include "core/Manager.hpp"
#include "meta/CutsceneMenu.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "core/ui_Text_Localization.hpp"
#include "presentation/SpeechBubble.hpp"
#include "units/UnitAnimation.hpp"
#include "units/ct_AniPlay.hpp"
#include "meta/ct_CutsceneList.hpp"
#include "world/ct_Show.hpp"
#include "world/ct_ShowSpeechBubble.hpp"

#include "support/MapPopupRig.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The screen the cut-scenes play on, as the map answers them.
class ButtonsAsked : public CutsceneMenu {
public:
    void ShowBtnSceneClose() override { asked.push_back("close"); }
    void ShowBtnSceneEnding() override { asked.push_back("ending"); }
    std::vector<std::string> asked;
};

class CutsceneTest : public MapPopupRig {
protected:
    CutsceneTest() : list(*Make("CutsceneList").GetComponent<ct_CutsceneList>()) {
        menu = rt::GameObject::Create("Menu")->AddComponent<ButtonsAsked>();
    }
    rt::GameObject& Scene(int n) { return *list.go_List.at(static_cast<std::size_t>(n)); }
    rt::GameObject& Actor(int scene, const std::string& name) {
        for (int i = 0; i < Scene(scene).transform()->childCount(); ++i)
            if (rt::GameObject* go = Scene(scene).transform()->GetChild(i)->gameObject(); go->name() == name) return *go;
        throw std::runtime_error("no " + name + " in scene " + std::to_string(scene));
    }
    // The bubble a speaker shows, by its template's picture, or "" for none.
    std::string Said(rt::GameObject& speaker) {
        const auto* bubbles = speaker.GetComponent<ct_ShowSpeechBubble>();
        rt::GameObject* bubble = bubbles->go_SpeechBubble.get();
        if (!bubble || !bubble->activeSelf()) return "";
        for (int i = 0; i < bubble->transform()->childCount(); ++i) {
            rt::Transform* frame = bubble->transform()->GetChild(i);
            for (int j = 0; j < frame->childCount(); ++j)
                if (frame->GetChild(j)->gameObject()->activeSelf() && frame->GetChild(j)->gameObject()->name().starts_with("img_"))
                    return frame->GetChild(j)->gameObject()->name();
        }
        return "?";
    }

    // The line a speaker's bubble says, or "" when it says none.
    std::string Line(rt::GameObject& speaker) {
        rt::GameObject* bubble = speaker.GetComponent<ct_ShowSpeechBubble>()->go_SpeechBubble.get();
        if (!bubble || !bubble->activeSelf()) return "";
        const auto* said = bubble->GetComponent<SpeechBubble>();
        return said->go_Text->activeSelf() ? said->Label_Talk->text : "";
    }
    int SceneCount() const { return static_cast<int>(list.go_List.size()); }

    ct_CutsceneList& list;
    ButtonsAsked* menu = nullptr;
};

// The map has a marker for each of cut-scenes 0 ... 10 and the last stage shows only after all.
constexpr int kCutscenes = 11;

TEST_F(CutsceneTest, TheListShowsOneSceneWithItsNumberAndTheCountSeenOnlyRises) {
    ASSERT_EQ(SceneCount(), kCutscenes);
    struct Case {
        int shown, seen;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{10, 11}, Case{1, 11}}) {
        list.Show(c.shown);
        Run(0.1);
        EXPECT_TRUE(list.gameObject()->activeSelf());
        EXPECT_EQ(list.Label_CutsceneNum->text, std::to_string(c.shown + 1));
        for (int n = 0; n < kCutscenes; ++n)
            EXPECT_EQ(Scene(n).activeSelf(), n == c.shown) << "scene " << n << " with " << c.shown;
        EXPECT_EQ(manager->GetMaxCutsceneNum(), c.seen) << "after scene " << c.shown;
    }
    list.Hide();
    EXPECT_FALSE(list.gameObject()->activeSelf());
}

// Each scene is short and alive: five to ten seconds, every actor with animations to play, someone
// speaking; from the third on they speak lines of the text table. Only the last is the ending.
TEST_F(CutsceneTest, EveryCutsceneIsShortWithActorsThatMoveAndSpeakAndOnlyTheLastIsTheEnding) {
    ASSERT_EQ(SceneCount(), kCutscenes);
    for (int n = 0; n < kCutscenes; ++n) {
        SCOPED_TRACE("scene " + std::to_string(n));
        const ct_Show& show = *Scene(n).GetComponent<ct_Show>();
        EXPECT_GE(show.ShowTime, 5.0f);
        EXPECT_LE(show.ShowTime, 10.0f);
        EXPECT_EQ(show.Ending, n == kCutscenes - 1);
        int actors = 0, lines = 0, bubbles = 0;
        for (int i = 0; i < Scene(n).transform()->childCount(); ++i) {
            rt::GameObject& child = *Scene(n).transform()->GetChild(i)->gameObject();
            if (const auto* moves = child.GetComponent<ct_AniPlay>()) {
                ++actors;
                EXPECT_FALSE(moves->PlayAnimation.empty()) << child.name();
            }
            if (const auto* says = child.GetComponent<ct_ShowSpeechBubble>())
                for (const st_ShowSpeechBubbleInfo& info : says->Info) {
                    ++bubbles;
                    if (info.TextNum == st_ShowSpeechBubbleInfo::kNoText) continue;
                    ++lines;
                    for (int language : {0, 2}) {
                        Language(language);
                        EXPECT_FALSE(ui_Text_Localization::GetLocalizationText(info.TextNum).empty())
                            << "text " << info.TextNum << " in language " << language;
                    }
                }
        }
        EXPECT_GE(actors, 2);
        EXPECT_GE(bubbles, 2);
        if (n >= 2) EXPECT_GE(lines, 2);
    }
}

TEST_F(CutsceneTest, ASceneSlowsTheGameHalfASecondBeforeItsEndThenAsksForItsButton) {
    struct Case {
        int scene;
        const char* button;
    };
    for (const Case c : {Case{0, "close"}, Case{5, "close"}, Case{kCutscenes - 1, "ending"}}) {
        SCOPED_TRACE(c.scene);
        menu->asked.clear();
        list.Show(c.scene);
        const ct_Show& show = *Scene(c.scene).GetComponent<ct_Show>();
        EXPECT_EQ(rt::Time::timeScale(), 1.0f);
        float slowedAt = -1.0f;
        for (int frame = 0; frame < 60 * 10 && menu->asked.empty(); ++frame) {
            Run(kFrame);
            if (slowedAt < 0.0f && rt::Time::timeScale() < 1.0f) slowedAt = show.CurrentShowTime;
            EXPECT_EQ(menu->asked.empty(), show.CurrentShowTime <= show.ShowTime) << show.CurrentShowTime;
        }
        EXPECT_GT(slowedAt, show.ShowTime - ct_Show::kSlowDownAhead);
        EXPECT_LT(slowedAt, show.ShowTime - ct_Show::kSlowDownAhead + 0.15f) << "0.1 s of real time after the mark";
        Run(1.0);
        EXPECT_EQ(menu->asked, std::vector<std::string>{c.button}) << "asked once";
    }
    list.Show(1);  // shown anew, the game runs at full speed again
    Run(kFrame);
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
}

TEST_F(CutsceneTest, AnActorsAnimationsEachComeTheirDelayAfterThePreviousOne) {
    list.Show(1);
    const auto& father = *Actor(1, "Father").GetComponent<UnitAnimation>();
    // Its delays are 1.0, 2.0 and 1.2 s: event2, then hammer01, then idle0.
    const std::pair<const char*, double> expected[] = {{"event2", 1.0}, {"hammer01", 3.0}, {"idle0", 4.2}};
    double t = 0.0;
    for (const auto& [clip, at] : expected) {
        while (!father.IsPlaying(clip) && t < 6.0) {
            Run(kFrame);
            t += kFrame;
        }
        EXPECT_NEAR(t, at, 3 * kFrame) << clip;
    }
}

TEST_F(CutsceneTest, SpeechBubblesComeInOrderEachReplacingTheLastAndStartOverWhenShownAgain) {
    list.Show(0);
    rt::GameObject& daughter = Actor(0, "Daughter");
    rt::GameObject& father = Actor(0, "Father");
    // The daughter: food 0.4 s in, then help 3.2 s after it; the father smiles 1.4 s in. A bubble
    // shows for three seconds.
    const struct {
        double at;
        const char* daughter;
        const char* father;
    } steps[] = {{0.3, "", ""}, {0.5, "img_Food", ""}, {1.5, "img_Food", "img_Smile"}, {3.5, "", "img_Smile"}, {3.7, "img_Help", "img_Smile"}};
    double t = 0.0;
    for (const auto& step : steps) {
        Run(step.at - t);
        t = step.at;
        EXPECT_EQ(Said(daughter), step.daughter) << t;
        EXPECT_EQ(Said(father), step.father) << t;
    }
    EXPECT_EQ(list.transform()->Find("ct_Ui")->Find("tm_ct_Ui")->childCount(), 2) << "one bubble each, the replaced one gone";
    list.Show(0);
    Run(0.2);
    EXPECT_EQ(Said(daughter), "") << "shown again, the bubbles start over";
    Run(0.3);
    EXPECT_EQ(Said(daughter), "img_Food");
}

// The survivor's line and then the father's, in English and in Chinese, each as the table has it.
TEST_F(CutsceneTest, ALineIsSaidInThePlayersLanguageAndTheNextSpeakerAnswersIt) {
    for (int language : {0, 2}) {
        SCOPED_TRACE(language);
        Language(language);
        list.Show(4);
        rt::GameObject& survivor = Actor(4, "Survivor");
        rt::GameObject& father = Actor(4, "Father");
        const auto first = [&](rt::GameObject& speaker) {
            return ui_Text_Localization::GetLocalizationText(speaker.GetComponent<ct_ShowSpeechBubble>()->Info.at(0).TextNum);
        };
        Run(0.4);
        EXPECT_EQ(Line(survivor), "") << "not yet";
        Run(0.4);
        EXPECT_EQ(Line(survivor), first(survivor));
        EXPECT_EQ(Line(father), "");
        Run(3.0);
        EXPECT_EQ(Line(survivor), "") << "her bubble has gone after three seconds";
        EXPECT_EQ(Line(father), first(father));
        EXPECT_NE(first(survivor), first(father));
    }
}

TEST_F(CutsceneTest, PictureOfTheFatherBelowAndTheDaughterUpstairs) {
    Language(0);
    list.Show(1);
    Run(2.5);
    ExpectPicture("cutscene_1.png");
}

TEST_F(CutsceneTest, PictureOfTheDaughterCallingDownToHerFather) {
    Language(0);
    list.Show(8);
    Run(2.0);
    ExpectPicture("cutscene_8.png");
}

}  // namespace
