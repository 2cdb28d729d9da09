// The real game from its loading screen: the object pools are made one a frame under the
// persistent "1_ObjectPool", the map opens 1.5 s after the last one, and on the map every pooled
// object is free again and the effects go back by themselves; the map waits for the sounds.
#include "world/PoolManager.hpp"

#include "core/Info.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/time/Time.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/Star.hpp"

#include "support/GameFixture.hpp"
#include "support/LoadingFrames.hpp"
#include "support/PreparingBackend.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using MENU = EnumList::MENU;

class PoolLoading : public GameFixture {
protected:
    PoolManager& Pools() { return *manager->sc_PoolManager; }
    std::size_t Objects() {
        std::size_t objects = 0;
        for (const auto& [name, pool] : Pools().PoolDic) objects += pool.PoolList.size();
        return objects;
    }
    std::vector<rt::GameObject*> Active() {
        std::vector<rt::GameObject*> active;
        for (const auto& [name, pool] : Pools().PoolDic)
            for (const auto& go : pool.PoolList)
                if (go && go->activeSelf()) active.push_back(go.get());
        return active;
    }
};

TEST_F(PoolLoading, OnePoolAFrameUnderThePersistentKeeperThenTheMapOneAndAHalfSecondsAfterTheLast) {
    ASSERT_TRUE(manager->sc_PoolManager);
    EXPECT_EQ(Pools().gameObject()->name(), "1_ObjectPool");
    std::vector<std::size_t> poolsPerFrame;
    double lastPoolAt = -1.0;
    while (manager->GetMode() != MENU::Map && poolsPerFrame.size() < 600) {
        engine.Step(1.0 / 60.0);
        poolsPerFrame.push_back(Pools().PoolDic.size());
        if (lastPoolAt < 0.0 && Pools().PoolDic.size() == 59) lastPoolAt = rt::Time::time();
    }
    ASSERT_EQ(SceneName(), "1_Menu");
    ASSERT_GE(poolsPerFrame.size(), static_cast<std::size_t>(kPoolFrames));
    for (int frame = 0; frame < kPoolFrames; ++frame) EXPECT_EQ(poolsPerFrame[frame], frame + 1u) << "frame " << frame + 1;
    // The count starts the frame after the last pool; the map opens the frame after it passes 1.5 s.
    EXPECT_NEAR(rt::Time::time() - lastPoolAt, 1.5, 0.05);

    // Everything came through the load, every pool full and free.
    EXPECT_EQ(Pools().PoolDic.size(), 59u);
    EXPECT_EQ(Objects(), 788u);
    EXPECT_EQ(Pools().TotalCount, 788);
    for (std::size_t i = 0; i < Pools().CreateName.size(); ++i)
        EXPECT_EQ(Pools().PoolDic.at(Pools().CreateName[i]).PoolList.size(), static_cast<std::size_t>(Pools().CreateCount[i]))
            << Pools().CreateName[i];
    EXPECT_TRUE(Active().empty());
    const rt::GameObject* last = Pools().PoolDic.at("Zombie_001").PoolList.back().get();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name(), "Zombie_001_49");
    EXPECT_EQ(last->transform()->parent(), Pools().transform());
    EXPECT_EQ(last->transform()->position(), glm::vec3(-100, -1000, 0));
    EXPECT_EQ(manager->GetZombieCount(), 0) << "parked zombies are not the map's";
    EXPECT_TRUE(Pools().tm_Unit);
    ASSERT_TRUE(Pools().go_SpawnStar);
    const Star* star = rt::Instantiate(*Pools().go_SpawnStar)->GetComponent<Star>();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->go_Star.size(), 2u);
    EXPECT_TRUE(star->go_Star[0] && star->go_Star[1] && star->tm_Center);
}

// A sound device still making the sound player's clips keeps the map away, not a frame: the
// loading screen stays on with its frames coming, and the map opens once the clips are made.
TEST_F(PoolLoading, TheMapWaitsForClipsStillBeingMadeWhileTheLoadingFramesGoOn) {
    auto backend = std::make_unique<PreparingBackend>();
    PreparingBackend* device = backend.get();
    device->ready = false;
    rt::Audio::Instance().SetBackend(std::move(backend));
    EXPECT_FALSE(RunUntil([&] { return SceneName() == "1_Menu"; }, 5.0)) << "the map opened before its clips were made";
    EXPECT_EQ(manager->GetMode(), MENU::Loading);
    device->ready = true;
    EXPECT_TRUE(RunUntil([&] { return manager->GetMode() == MENU::Map; }, 0.1));
    rt::Audio::Instance().SetBackend(std::make_unique<rt::NullAudioBackend>());
}

TEST_F(PoolLoading, EveryEffectGoesBackToItsPoolByItselfAndTheMapFreesEverythingElse) {
    ToMap();
    std::vector<rt::GameObject*> effects;
    for (std::size_t i = 0; i < Pools().CreateName.size(); ++i) {
        rt::GameObject* go = Pools().Show_ObjectPool_Go(Pools().CreateName[i], {3, 1, 0});
        ASSERT_NE(go, nullptr) << Pools().CreateName[i] << " gave nothing";
        if (Pools().CreatePath[i].starts_with("Fx/")) effects.push_back(go);
    }
    ASSERT_EQ(effects.size(), 41u);
    RunUntil([] { return false; }, 2.0);
    for (rt::GameObject* fx : effects) EXPECT_FALSE(fx->activeSelf()) << fx->name() << " never went back";
    ASSERT_FALSE(Active().empty()) << "the units and items wait for their own behaviour to go back";

    manager->btn_GoMenu();
    EXPECT_TRUE(RunUntil([&] { return Active().empty(); }, 1.0)) << Active().front()->name() << " still out";
    EXPECT_EQ(Objects(), 788u);
}

// Zombies are hit on a raycastable layer; survivors (and the preview's hero) are passed over; every
// unit has its two probe points inside its box and the neck its stuns and stars ride on; NPCs jump as the hero does.
TEST_F(PoolLoading, PooledUnitsHaveTheirProbesBoxesSidesAndBones) {
    ToMap();
    int units = 0;
    for (const auto& [name, pool] : Pools().PoolDic) {
        rt::GameObject* go = pool.PoolList.front().get();
        auto* unit = go->GetComponent<UnitBase>();
        if (!unit) continue;
        ++units;
        auto* npc = go->GetComponent<UnitNpc>();
        // The upgrade screen's dummy hero is the one hero of the pools.
        const bool enemy = npc ? npc->bEnemy : !go->GetComponent<UnitPlayer>();
        EXPECT_EQ(go->tag(), enemy ? "Enemy" : "Human") << name;
        EXPECT_EQ(rt::LayerMask::LayerToName(go->layer()), enemy ? "Zombie" : "Ignore Raycast") << name;
        const auto* box = go->GetComponent<rt::BoxCollider>();
        ASSERT_NE(box, nullptr) << name;
        ASSERT_EQ(unit->tm_Ray.size(), 2u) << name;
        for (const auto& ray : unit->tm_Ray) {
            ASSERT_TRUE(ray) << name;
            const glm::vec3 local = ray->localPosition();
            EXPECT_LT(std::abs(local.x), box->size().x / 2) << name;
            EXPECT_GT(local.y, 0.0f) << name;
            EXPECT_LT(local.y, unit->Size.y) << name;
        }
        EXPECT_NE(Info::GetFindTm("Bip001 Neck", go->transform()), nullptr) << name;
        if (npc) {
            EXPECT_GE(unit->JumpCurve.length(), 2) << name;
            EXPECT_NE(Info::GetFindTm("Bip001 L Finger0", go->transform()), nullptr) << name;
        }
    }
    EXPECT_EQ(units, 14);
}

}  // namespace
