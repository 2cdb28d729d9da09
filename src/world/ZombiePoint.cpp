/*
 * Puts out a pooled zombie when Act finds the last one gone, and hands it the point's star if that
 * is still to be taken. StarCheck settles the star's number and flag, and SpawnZombie reads both.
 */
#include "world/ZombiePoint.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "world/PoolManager.hpp"
#include "world/SpawnPointRules.hpp"
#include "world/Star.hpp"

void ZombiePoint::Act() {
    // Its zombie is still out: no second one.
    if (go_ChildZombie && go_ChildZombie->activeSelf()) return;
    StarCheck();
    SpawnZombie();
}

void ZombiePoint::StarCheck() {
    const Star* star = SpawnPointRules::CarriedStar(*gameObject());
    if (star) StarNum = star->StarNum;
    // Without a star StarNum keeps its old value, and the test stops before looking it up.
    bShowStar = star && !Manager::Instance()->GetStageTmpStar(StarNum);
}

void ZombiePoint::SpawnZombie() {
    // Out of reach nothing is recorded, so a later Act can try again.
    if (!SpawnPointRules::InReach(transform()->position().x)) return;
    rt::GameObject* zombie = PoolManager::Instance()->Show_ObjectPool_Go(SpawnPointRules::PoolName("Zombie_", ZombieNum),
                                                                          tm_SpawnPoint->position());
    // An empty result is kept too, and does not hold back the next Act.
    go_ChildZombie = zombie;
    StarCheck();
    if (bShowStar && zombie) {
        SpawnPointRules::CarryStar(*gameObject(), StarNum, *zombie);
        bShowStar = false;
    }
    Spawn = true;
}

void ZombiePoint::Describe(rt::TypeDescription<ZombiePoint>& t) {
    t.Field("ZombieNum", &ZombiePoint::ZombieNum)
        .Field("tm_SpawnPoint", &ZombiePoint::tm_SpawnPoint)
        .Field("Spawn", &ZombiePoint::Spawn)
        .Field("bShowStar", &ZombiePoint::bShowStar)
        .Field("StarNum", &ZombiePoint::StarNum)
        .Field("go_ChildZombie", &ZombiePoint::go_ChildZombie);
}
