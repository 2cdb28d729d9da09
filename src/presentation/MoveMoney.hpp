#pragma once
// One icon (a coin, a cash note, a bullet) flying along a curve from where its parent stands into
// a counter; when it lands it goes off and reports the landing, and may be sent again at once.
#include "core/MoveMoneyEnums.hpp"
#include "core/Sound.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace rt {
class GameObject;
class Prefab;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class MoveMoney : public rt::Behaviour, public MoveMoneyEnums {
public:
    using Delegate_Void = std::function<void()>;
    static void Describe(rt::TypeDescription<MoveMoney>& t);

    TYPE Type = TYPE::Money;
    glm::vec2 MoveSpeedRange{0.5f, 0.8f};  // shortest and longest flight, seconds
    float BezierValue = 1.0f;              // how far the curve swings out
    float MoveSpeed = 1.0f;
    float CurrentSpeed = 1.0f;
    float MoveTime = 0.0f;  // 0 at the start, 1 on landing
    glm::vec3 StartPos{0.0f};
    glm::vec3 StartPos_BezierPoint{0.0f};
    rt::Ref<rt::Transform> Tm_End;
    std::shared_ptr<rt::Prefab> go_Fx;  // optional landing effect
    Delegate_Void Event_Death;
    rt::Ref<rt::GameObject> go_Hide;
    rt::Ref<rt::Transform> Tm;
    Sound::SOUNDMENU DeathSound = Sound::SOUNDMENU::None;

    void SetEndPos(rt::GameObject* hide, rt::Transform* tmEnd, Delegate_Void deathEvent);
    void SetEndPos(rt::Transform* tmEnd, Delegate_Void deathEvent);
    void SetMove(int num, float speed, rt::Transform* tmEnd, Delegate_Void deathEvent);
    void Init();
    void ShowFx();

protected:
    void Awake() override;
    void OnEnable() override { Init(); }
    void Update() override;
    void OnDisable() override;

private:
    float DrawFlightTime() const;
};
