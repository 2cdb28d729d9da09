#pragma once
// Where a survivor or a hostile NPC enters the stage, once, when its chunk comes into play near
// the hero. A star the point carries rides on the NPC.
#include "world/SpawnPoint.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class NpcPoint : public SpawnPoint {
public:
    static void Describe(rt::TypeDescription<NpcPoint>& t);

    int NpcNum = 1;  // which NPC pool: Npc_001 ...
    rt::Ref<rt::Transform> tm_SpawnPoint;
    bool Spawn = false;
    bool bShowStar = true;
    int StarNum = 0;

protected:
    void Act() override;

private:
    void SpawnNpc();
};
