#pragma once
// A locked passage: a collider stops the hero until he holds its key, then opens for good. The
// first time he stands idle before it, play pauses while the camera goes to see what lies behind
// it and comes back; otherwise he says so in a bubble, at most every five seconds.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rt {
class BoxCollider;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Trigger_Wall : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Trigger_Wall>& t);

    static constexpr float kSpeechEvery = 5.0f;
    static constexpr float kShowSpeed = 0.5f;  // of real time: each way takes 2 s
    static constexpr float kShowHold = 0.5f;   // at the target: 1 s
    static constexpr float kShowSlowDown = -0.3f;

    rt::Transform* Tm = nullptr;
    EnumList::TRIGGERITEMKEY Type = EnumList::TRIGGERITEMKEY::Heal;  // the key that opens it
    EnumList::SPEECHBUBBLETYPE SpeechBubble_Type = EnumList::SPEECHBUBBLETYPE::Think;
    EnumList::TALK Talk_Type = EnumList::TALK::Help;
    rt::Ref<rt::BoxCollider> SpeechArea;
    rt::Ref<rt::BoxCollider> Coll_WallBox;
    bool ShowTarget = false;  // the camera show runs
    bool ShowAnimation = false;
    rt::Ref<rt::Transform> tm_ShowTarget;
    float ShowTargetTime = 0.0f;
    EnumList::EVENTSTATE ShowTargetState = EnumList::EVENTSTATE::Ready;  // once per stage load
    glm::vec2 StartPos{0.0f};
    glm::vec2 EndPos{0.0f};
    bool bWall = true;
    bool bShowSpeech = false;
    float SpeechTime = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowStep();
    void StartShow();
    void EndShow();
    void Speak();
    // Where the camera is, `t` of the way from `from` to `to`.
    static glm::vec3 Between(const glm::vec3& from, const glm::vec3& to, float t);
    glm::vec3 Target() const;
};
