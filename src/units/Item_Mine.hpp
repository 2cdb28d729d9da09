#pragma once
// The mine the hero lays, a pooled object: it drops to the floor at his feet and, whenever a
// zombie of its floor steps into its area, goes off (at most once a second), hurting the zombies
// of its floor and block nearby, until its charges are spent. A counter over it shows the
// charges left while the camera is near. A mine not spent 30 s after it was laid goes out, so
// forgotten mines do not hold the pool and the counters for the rest of the stage.
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/Ref.hpp"
#include "world/TriggerBase.hpp"

#include <glm/vec3.hpp>

#include <string>

class Item_Mine : public TriggerBase {
public:
    static void Describe(rt::TypeDescription<Item_Mine>& t);

    static constexpr float kBoomInterval = 1.0f;   // seconds between two blasts at least
    static constexpr float kLaidLife = 30.0f;      // seconds a laid mine waits for zombies
    static constexpr float kCounterReach = 2.0f;   // the camera this near shows the counter
    static constexpr float kCounterRefresh = 2.0f;  // seconds between two counter refreshes

    rt::RaycastHit RayHit;
    float AttackDist = 1.0f;
    int Damage_Min = 0;
    int Damage_Max = 0;
    int BoomCount = 1;  // charges left
    rt::Ref<rt::Transform> tm_UiPos;  // where the counter shows
    bool Death = false;  // spent
    int BlockNum = 0;
    int UiNum = -1;  // the counter's slot, -1 for none
    float BoomCheckTime = 0.0f;  // seconds since the last blast
    float UiShowTime = 1.0f;     // counter clock
    bool bMove = false;          // still falling
    std::string Fx_Boom;         // pool of the blast
    float LifeTime = 20.0f;      // seconds left before it goes out

    // Laid half a unit above startPos; damage in [powerMin, powerMax), boomCount blasts.
    void ShowMine(int powerMin, int powerMax, int boomCount, const glm::vec3& startPos);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Fall();
    void BoomCheck();
    void OnBoom();
    void CounterStep();
};
