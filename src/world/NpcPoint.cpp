/*
 * Spawns one pooled NPC when the hero is in reach and hands it the star the point carries. Act
 * looks the star up first, since SpawnNpc relies on bShowStar and StarNum.
 */
#include "world/NpcPoint.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "world/PoolManager.hpp"
#include "world/SpawnPointRules.hpp"
#include "world/Star.hpp"

void NpcPoint::Act() {
    if (Spawn) return;
    const Star* star = SpawnPointRules::CarriedStar(*gameObject());
    bShowStar = star != nullptr;
    if (star) StarNum = star->StarNum;
    SpawnNpc();
}

void NpcPoint::SpawnNpc() {
    // Out of reach, Spawn stays false, so a later Act tries again.
    if (!SpawnPointRules::InReach(transform()->position().x)) return;
    rt::GameObject* npc =
        PoolManager::Instance()->Show_ObjectPool_Go(SpawnPointRules::PoolName("Npc_", NpcNum), tm_SpawnPoint->position());
    if (bShowStar && npc) {
        SpawnPointRules::SpawnStar(*gameObject(), StarNum, *npc);
        bShowStar = false;
    }
    // Set even when the pool gave no NPC: the point spends its one try.
    Spawn = true;
}

void NpcPoint::Describe(rt::TypeDescription<NpcPoint>& t) {
    t.Field("NpcNum", &NpcPoint::NpcNum)
        .Field("tm_SpawnPoint", &NpcPoint::tm_SpawnPoint)
        .Field("Spawn", &NpcPoint::Spawn)
        .Field("bShowStar", &NpcPoint::bShowStar)
        .Field("StarNum", &NpcPoint::StarNum);
}
