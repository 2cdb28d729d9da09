#pragma once
// Where a zombie of one kind enters the stage: each time its chunk comes into play near the hero
// and its last zombie is gone, it takes a new one from that kind's pool. A star the point carries
// rides on the zombie until the star is taken in this play.
#include "world/SpawnPoint.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class ZombiePoint : public SpawnPoint {
public:
    static void Describe(rt::TypeDescription<ZombiePoint>& t);

    int ZombieNum = 0;  // which zombie pool: Zombie_000 ...
    rt::Ref<rt::Transform> tm_SpawnPoint;
    bool Spawn = false;
    bool bShowStar = true;
    int StarNum = 0;
    rt::Ref<rt::GameObject> go_ChildZombie;

protected:
    void Act() override;

private:
    // Whether the point's star still waits to be taken in this play.
    void StarCheck();
    void SpawnZombie();
};
