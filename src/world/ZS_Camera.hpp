#pragma once
// The stage camera: follows the hero sideways, eases between floor heights and shakes on hits and
// explosions. Everything reaches it through the manager's camera relays. It works after every
// frame's updates, once the hero has moved.
//
// The rig: this object stands at (hero x, height, 0); its child `tm_ShakeCamera` carries the shake
// offset; the camera itself sits under that, back along z, looking into the stage.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

namespace rt {
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class ZS_Camera : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ZS_Camera>& t);

    struct ShakeStrength {
        float value;  // amplitude
        float time;   // duration, real seconds
    };
    static ShakeStrength Strength(EnumList::CAMERASHAKE power);

    rt::Ref<rt::Transform> tm_ShakeCamera;  // carries the shake offset
    float OldHeight = 0.0f;                 // floor heights eased between
    float NewHeight = 0.0f;
    int FloorNum = 0;          // floor the camera stands on
    bool MoveY = false;        // a floor change is in progress
    float MoveY_Time = 0.0f;
    float SmoothY = 0.0f;      // smoothed hero height
    bool bStop = false;
    bool bAttach = false;
    float AttachTime = 0.0f;
    float AttachSpeed = 1.0f;
    glm::vec3 AttachStartPos{0.0f};
    glm::vec3 AttachOffset{0.0f};  // AttachStartPos minus where it followed the hero then
    glm::vec3 FollowPos{0.0f};     // where following the hero put it last
    int MoveFloor = 0;         // floor the manager asked for
    float MoveSpeed = 0.0f;
    bool bCameraShake = false;
    float fCameraShakeValue = 0.0f;        // amplitude
    float fCameraShakeEndTime = 0.0f;      // length
    float fCameraShakeCurrentTime = 0.0f;  // time left

    // Places the camera at the start of a stage, settled on that height.
    void Init(const glm::vec3& pos);
    // The hero's floor and move speed, taken only while play runs.
    void CameraUpdate(int floorNum, float speed);
    void SetCameraPos(const glm::vec3& pos);
    // Leaves a scripted placement: glides back onto the hero within 1 / speed seconds.
    void OnAttach(float speed);
    // A stopped camera holds where it is until the next attach.
    void CameraMoveStop() { bStop = true; }
    void CameraMoveStart() { bStop = false; }
    bool isCameraMoveStop() const { return bStop; }
    // Without reStart a running shake is kept and the request dropped.
    void OnCameraShake(EnumList::CAMERASHAKE power, bool reStart);
    void OnCameraShake(float value, float time, bool reStart);
    void OnCameraShake(float value, float time) { OnCameraShake(value, time, false); }

    // Ahead of the other after-frame work, so whatever is placed through the camera then (the
    // markers over units) sees where it stands this frame.
    int ExecutionOrder() const override { return -50; }

protected:
    void LateUpdate() override;

private:
    void ShakeStep(float realDelta);
    void MoveStep(const glm::vec3& hero, float delta);
    void StartFloorChange();
    float Height(float heroY, float delta);
    glm::vec3 AttachGlide(const glm::vec3& follow, float delta);
};
