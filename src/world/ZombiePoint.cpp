#include "world/ZombiePoint.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

void ZombiePoint::Describe(rt::TypeDescription<ZombiePoint>& t) {
    t.Field("ZombieNum", &ZombiePoint::ZombieNum).Field("tm_SpawnPoint", &ZombiePoint::tm_SpawnPoint);
}
