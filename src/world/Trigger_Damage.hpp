#pragma once
// An electric floor: it hurts the hero over and over while he stands in it, shocks the zombies on
// its floor, and goes dead for good once the hero holds an Electric key.
#include "core/Trigger_DamageEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>

#include <string>

namespace rt {
class BoxCollider;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Trigger_Damage : public rt::Behaviour, public Trigger_DamageEnums {
public:
    static void Describe(rt::TypeDescription<Trigger_Damage>& t);

    static constexpr float kHpShare = 0.3f;     // of the hero's most health, on top of his armor
    static constexpr float kHurtEvery = 0.01f;  // seconds between hurts
    static constexpr float kZombieStun = 0.5f;

    rt::Transform* Tm = nullptr;
    TYPE Type = TYPE::Electric;
    rt::Ref<rt::BoxCollider> Coll_DamageArea;
    std::string Fx_DamageName;
    int Power = 0;
    glm::vec2 StartPos{0.0f};
    glm::vec2 EndPos{0.0f};
    float DamageTime = 0.0f;  // until the hero can be hurt again
    int FloorNum = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void HurtHero();
    void ShockZombies();
};
