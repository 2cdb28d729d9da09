// Zombies and NPCs join the manager's lists while enabled, when there is a manager.
#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitZombie.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using NPCTYPE = EnumList::NPCTYPE;

// Uses the object name that the first test looks up to prove that no manager was made.
Manager* MakeManager() { return rt::GameObject::Create("0_Manager")->AddComponent<Manager>(); }

TEST(UnitRegistration, AZombieEnabledBeforeAnyManagerMakesNoneAndJoinsTheNextOneOnItsNextEnable) {
    rt::Engine engine;
    auto* zombie = rt::GameObject::Create("Zombie");
    zombie->AddComponent<UnitZombie>();
    // Checked before MakeManager, as a manager created by the zombie's own enable would show up
    // here.
    EXPECT_EQ(Manager::Find(), nullptr);
    EXPECT_EQ(rt::GameObject::Find("0_Manager"), nullptr);

    Manager* manager = MakeManager();
    // The zombie was enabled before there was a list to join, so it has to be enabled again to be
    // counted.
    zombie->Restart();
    EXPECT_EQ(manager->GetZombieCount(), 1);
    zombie->SetActive(false);
    EXPECT_EQ(manager->GetZombieCount(), 0);
}

// For true -> false the NPC joins the Enemy list and is then marked human. Leaving by the current
// flag would search the Human list and keep a stale entry under Enemy.
TEST(UnitRegistration, AnNpcLeavesTheListItJoinedEvenIfItChangedSides) {
    struct Case {
        bool enemyAtEnable;
        bool enemyAtDisable;
    };
    const std::vector<Case> cases = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemyAtEnable << " -> " << c.enemyAtDisable);
        rt::Engine engine;
        Manager* manager = MakeManager();
        // Created inactive, so that bEnemy is set before the enable that picks the list.
        auto* go = rt::GameObject::Create("Npc", rt::SceneManager::GetActiveScene(), false);
        auto* npc = go->AddComponent<UnitNpc>();
        npc->bEnemy = c.enemyAtEnable;
        go->SetActive(true);
        const NPCTYPE side = c.enemyAtEnable ? NPCTYPE::Enemy : NPCTYPE::Human;
        ASSERT_EQ(manager->GetNpcCount(side), 1);
        npc->bEnemy = c.enemyAtDisable;
        go->SetActive(false);
        // Both lists are checked, since an entry left in either one would be wrong.
        EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Human), 0);
        EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Enemy), 0);
    }
}

}  // namespace
