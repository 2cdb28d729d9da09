// A show played on one object of a small stage: its timeline of pooled objects and key grants,
// looping at its length or ending there, stopping, and a show naming a pool that is not there.
#include "units/ShowPlay.hpp"

#include "core/Info_ShowInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "world/PoolManager.hpp"

#include "platform/WarningLog.hpp"
#include "support/StageRig.hpp"

#include <memory>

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

}  // namespace
