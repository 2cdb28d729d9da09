#pragma once
// Water: the hero's footsteps splash while he is in it, a splash marks his way in and out, and
// ripples spread under him and under up to five zombies on its floor, moving or standing. Like
// the electric floor, it goes dead for good once the hero holds an Electric key.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

class Hide;

namespace rt {
class BoxCollider;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Trigger_Fx : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Trigger_Fx>& t);

    static constexpr int kZombieRipples = 5;       // zombies served, from entry 1 of the lists
    static constexpr float kSamePlace = 0.1f;      // closer than this is the same spot
    static constexpr float kSplashEvery = 0.1f;    // seconds between splash checks
    static constexpr float kIdleRippleEvery = 1.0f;

    bool Player = true;
    bool Zombie = true;
    bool Npc = true;
    rt::Transform* Tm = nullptr;
    rt::Ref<rt::BoxCollider> Coll_DamageArea;
    bool Fx_AreaIn = false;  // splash and footsteps on the way in and out
    std::string Fx_InName;
    bool Fx_AreaIng = true;  // ripples while inside
    std::vector<rt::Ref<Hide>> FxMoveList;  // 0 serves the hero, 1... the zombies
    std::vector<rt::Ref<Hide>> FxIdleList;
    int FloorNum = 0;
    int BlockNum = 0;
    float PlayerPosX = 0.0f;
    std::vector<float> ZombieOldPosX;
    std::vector<float> ZombiePosX;
    glm::vec2 StartPos{0.0f};
    glm::vec2 EndPos{0.0f};
    float IngTime = 0.0f;
    float InTime = 0.0f;
    bool bPlayerIn = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool Inside(const glm::vec3& at) const;
    bool HeroInside() const;
    void Splash();
    void HeroRipple();
    void ZombieRipples();
    // Where a ripple or splash of a unit at x (z) goes: on the water's surface.
    glm::vec3 OnWater(float x, float z) const;
    static void Restart(Hide* fx, const glm::vec3& at);
};
