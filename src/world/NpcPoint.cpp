#include "world/NpcPoint.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

void NpcPoint::Describe(rt::TypeDescription<NpcPoint>& t) {
    t.Field("NpcNum", &NpcPoint::NpcNum).Field("tm_SpawnPoint", &NpcPoint::tm_SpawnPoint);
}
