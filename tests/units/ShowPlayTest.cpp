// A show played on one object of a small stage: its timeline of pooled objects and key grants,
// looping at its length or ending there, stopping, and a show naming a pool that is not there;
// and its clips on real figures (a survivor's animator, a door's clip player): each plays from its
// start to its end time, and stops with the show or waits with the object switched off.
#include "units/ShowPlay.hpp"

#include "core/Info_ShowInfo.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitAnimation.hpp"
#include "world/PoolManager.hpp"

#include "platform/WarningLog.hpp"
#include "support/StageRig.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KEY = EnumList::TRIGGERITEMKEY;

class ShowPlayTest : public StageRig {
protected:
    ShowPlayTest() {
        PoolManager::Instance()->Create_ObjectPool("fx_Boom_0", "Fx/fx_Boom_0", 2);
        auto* go = rt::GameObject::Create("Npc_Show");
        go->transform()->SetPosition({3.0f, 1.0f, 0.0f});
        player = go->AddComponent<ShowPlay>();
        manager->ItemKey_Init();
    }

    // A pooled effect out from 0.2 s to `effectEnd`, and a key handed over at 0.5 s.
    static std::shared_ptr<Info_ShowInfo> Show(bool loop, float length, float effectEnd) {
        auto show = std::make_shared<Info_ShowInfo>();
        show->Loop = loop;
        show->Length = length;
        show->SpawnObjetPoolList.push_back({SHOWPLAY_STATE::Stand, "fx_Boom_0", 0.2f, effectEnd, {0.0f, 2.0f, 0.0f}});
        show->EventKey.push_back({SHOWPLAY_STATE::Stand, KEY::Key, 0.5f, 0.6f, 0});
        return show;
    }
    // Steps to `seconds` of show time since the show began.
    void To(double seconds) { Frames(static_cast<int>(seconds / kFrame) - shown_), shown_ = static_cast<int>(seconds / kFrame); }
    rt::GameObject* Effect() const { return player->SpawnObjectPoolList.contains(0) ? player->SpawnObjectPoolList.at(0).get() : nullptr; }
    bool EffectOut() const { return Effect() && Effect()->activeSelf(); }
    int Keys() { return manager->GetItemKey(KEY::Key); }

    ShowPlay* player = nullptr;
    int shown_ = 0;
};

TEST_F(ShowPlayTest, ALoopingShowStartsItsItemsOverAtItsLength) {
    player->OnShowPlay(Show(true, 1.0f, 0.6f));
    To(0.1);
    EXPECT_FALSE(EffectOut());
    To(0.4);
    ASSERT_TRUE(EffectOut());
    EXPECT_EQ(Effect()->transform()->position(), glm::vec3(3.0f, 3.0f, 0.0f));  // offset from the show's object
    EXPECT_EQ(Keys(), 0);
    To(0.7);
    EXPECT_FALSE(EffectOut());
    EXPECT_EQ(Keys(), 1);
    To(1.1);  // past the length: from the start again
    EXPECT_FALSE(EffectOut());
    To(1.4);
    EXPECT_TRUE(EffectOut());
    To(1.8);
    EXPECT_FALSE(EffectOut());
    EXPECT_EQ(Keys(), 2);
    EXPECT_TRUE(player->bShowPlay);
}

TEST_F(ShowPlayTest, AShowEndingBeforeAnItemsEndLeavesItsPooledObjectOut) {
    player->OnShowPlay(Show(false, 0.6f, 2.0f));
    To(0.4);
    ASSERT_TRUE(EffectOut());
    To(1.0);  // the effect's own clock would put it away at 1.4
    EXPECT_FALSE(player->bShowPlay);
    EXPECT_EQ(player->ShowData, nullptr);
    EXPECT_TRUE(EffectOut());
    EXPECT_EQ(Keys(), 1);
}

TEST_F(ShowPlayTest, TheSameShowAgainGoesOnAndAStoppedShowDoesNothingMore) {
    const auto show = Show(false, 3.0f, 0.6f);
    player->OnShowPlay(show);
    To(0.4);
    player->OnShowPlay(show);  // already playing: it is not started over
    EXPECT_GT(player->PlayTime, 0.3f);
    player->ShowStop();
    To(1.0);
    EXPECT_FALSE(player->bShowPlay);
    EXPECT_TRUE(EffectOut());  // its end never came
    EXPECT_EQ(Keys(), 0);
}

TEST_F(ShowPlayTest, AShowNamingAMissingPoolSaysSoOnceAndPlaysTheRest) {
    auto show = Show(true, 0.5f, 0.6f);
    show->SpawnObjetPoolList.front().SpawnName = "fx_NotThere";
    show->EventKey.front().StartTime = 0.3f;
    WarningLog log;
    player->OnShowPlay(show);
    To(1.9);  // four passes
    const std::string text = log.Text();
    EXPECT_NE(text.find("fx_NotThere"), std::string::npos);
    EXPECT_EQ(text.find("fx_NotThere"), text.rfind("fx_NotThere")) << text;
    EXPECT_EQ(Keys(), 4);
}

// A figure of the content with a show player on it: the survivor's animator or the door's clips.
struct Figure {
    const char* name;
    const char* prefab;
    ShowPlay::ANITYPE type;
    std::string first, second;  // two of its clips
};
const Figure kFigures[] = {
    {"survivor", "Prefab/Chr/Npc_001", ShowPlay::ANITYPE::Humanoid, "event0", "event1"},
    {"door", "Prefab/LifeObj/Door_0", ShowPlay::ANITYPE::Legacy, "open01", "damage01"},
};

class ShowClipsTest : public ShowPlayTest {
protected:
    // The figure far off, its show player set up; `playing` then tells what it plays.
    void Put(const Figure& f) {
        const auto prefab = library.LoadTemplate(f.prefab);
        if (!prefab) throw std::runtime_error(std::string("no template ") + f.prefab);
        figure = rt::Instantiate(*prefab, {40.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        player = figure->AddComponent<ShowPlay>();
        player->AnimationType = f.type;
        player->Ani_Legacy = figure->GetComponent<rt::LegacyAnimation>();
        player->Ani_Humanoid = figure->GetComponent<UnitAnimation>();
        shown_ = 0;
        Frames(2);  // its first frames: its own idle
    }
    bool Playing(const std::string& clip) const {
        if (const rt::LegacyAnimation* legacy = player->Ani_Legacy.get()) return legacy->IsPlaying(clip);
        const UnitAnimation* unit = player->Ani_Humanoid.get();
        return unit && unit->IsPlaying(clip) && unit->sc_Ani->playing();
    }
    // The first clip from 0.2 s to 0.5 s, the second on to 1.1 s.
    static std::shared_ptr<Info_ShowInfo> Clips(const Figure& f) {
        auto show = std::make_shared<Info_ShowInfo>();
        show->Length = 3.0f;
        show->AnimationList.push_back({SHOWPLAY_STATE::Stand, f.first, 0.2f, 0.5f});
        show->AnimationList.push_back({SHOWPLAY_STATE::Stand, f.second, 0.5f, 1.1f});
        return show;
    }

    rt::GameObject* figure = nullptr;
};

TEST_F(ShowClipsTest, EachClipPlaysOnTheFigureFromItsStartToItsEndTime) {
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.name);
        Put(f);
        ASSERT_TRUE(player->Ani_Legacy || player->Ani_Humanoid);
        player->OnShowPlay(Clips(f));
        struct Moment {
            double at;
            bool first, second;
        };
        for (const Moment m : {Moment{0.1, false, false}, Moment{0.35, true, false}, Moment{0.65, false, true},
                               Moment{1.3, false, false}}) {
            To(m.at);
            EXPECT_EQ(Playing(f.first), m.first) << m.at;
            EXPECT_EQ(Playing(f.second), m.second) << m.at;
        }
    }
}

TEST_F(ShowClipsTest, AStoppedShowStopsItsClipAndOneSwitchedOffWaitsForItsObject) {
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.name);
        Put(f);
        player->OnShowPlay(Clips(f));
        To(0.35);
        ASSERT_TRUE(Playing(f.first));
        player->ShowStop();
        To(0.8);
        EXPECT_FALSE(Playing(f.first));
        EXPECT_FALSE(Playing(f.second)) << "nothing more of the show";

        Put(f);
        player->OnShowPlay(Clips(f));
        To(0.35);
        figure->SetActive(false);
        const float at = player->PlayTime;
        To(2.0);
        figure->SetActive(true);
        EXPECT_FLOAT_EQ(player->PlayTime, at) << "its clock stood still";
        EXPECT_FALSE(Playing(f.first)) << "the clip went off with its object";
        To(2.3);  // 0.3 s of show time later: past the second clip's start
        EXPECT_TRUE(Playing(f.second)) << "the show went on from where it was";
    }
}

}  // namespace
