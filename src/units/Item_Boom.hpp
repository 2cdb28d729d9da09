#pragma once
// The grenade of the hero's launcher, a pooled object: it flies ahead and down in a straight
// diagonal, stops at the first wall or on the floor, and bursts there (or waits for its fuse), one
// second after it left at the latest. The burst hurts the zombies of its floor and block nearby.
#include "core/EnumList.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec3.hpp>

#include <string>

namespace rt {
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Item_Boom : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Item_Boom>& t);

    static constexpr float kFuse = 1.0f;       // seconds from launch to the burst at the latest
    static constexpr float kWallReach = 10.0f;  // how far ahead a wall is looked for

    rt::Transform* Tm = nullptr;
    rt::RaycastHit RayHit;
    float MoveSpeed = 5.0f;  // along the stage
    float DownSpeed = 5.0f;
    std::string fx_Boom;   // pool of the burst
    float Speed = 5.0f;    // authored, not read
    bool bMove = true;     // still flying
    float BoomDelay = 0.0f;  // seconds since launch
    float AttackDist = 2.0f;
    int PowerMin = 0;
    int PowerMax = 0;
    int BlockNum = 0;
    int FloorNum = 0;
    EnumList::DIR Dir = EnumList::DIR::Right;
    bool CollBoom = false;  // bursts as soon as it stops
    float CollPosX = 0.0f;  // face of the wall ahead
    bool bDeath = false;    // has burst

    // Launched from pos toward dir (None drops it straight down); damage in [powerMin, powerMax).
    void ShowBoom(EnumList::DIR dir, int powerMin, int powerMax, const glm::vec3& pos, bool collBoom);
    // Dropped straight down; it waits for its fuse.
    void ShowGrenade(int powerMin, int powerMax, const glm::vec3& pos);
    // The burst, once per launch; called again it only puts the grenade away.
    void OnBoom();

protected:
    void Awake() override;
    void Update() override;

private:
    void Flight();
    void Stop();
    // Beyond the face of the wall it flies toward.
    bool PassedWall(float x) const;
};
