#pragma once
// The map's camera rig: dragged with the mouse or a finger over the map's ground (pointer presses
// that land on the interface stay with it), sliding on after release and fading out over a
// second, held inside the map's limits, and gliding to a chosen marker in half a second (dragging
// waits while it glides). While dragged, the map's side panels slide out of the way.
#include "meta/MapCamera.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <vector>

class Menu_TweenPos;
namespace rt {
class Camera;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class TouchCamera : public MapCamera {
public:
    static void Describe(rt::TypeDescription<TouchCamera>& t);
    static constexpr const char* kMapTag = "MENU_MAP";
    // The rig's local limits.
    static constexpr float kMinX = 4.0f, kMaxX = 65.0f, kMinZ = -14.0f, kMaxZ = -8.0f;

    std::array<std::optional<glm::vec2>, 2> oldTouchPositions;  // only the first is used
    glm::vec2 oldTouchVector{0.0f};
    float oldTouchDistance = 0.0f;
    bool bCameraMove = false;
    glm::vec3 CameraMovePos{0.0f};
    float CameraMove_Time = 0.0f;
    rt::Ref<rt::Camera> sc_Camera;
    float Speed = 2.0f;
    std::vector<rt::Ref<Menu_TweenPos>> sc_Menu_TweenPos;
    rt::Ref<rt::Transform> Tm;
    bool bMoveSpring = false;
    float MoveSpringTime = 0.0f;
    glm::vec3 SpringStartValue{0.0f};
    bool bMoveLock = false;

    void OnCameraMove(const glm::vec3& target) override;
    void StopCameraMove() override { bCameraMove = false; }
    void SetMoveLock(bool state) override { bMoveLock = state; }
    bool MoveLocked() const override { return bMoveLock; }
    void OnMoveSpring();
    void StopMoveSpring() { bMoveSpring = false; }
    void SetMoveSpringStartValue(const glm::vec3& value) { SpringStartValue = value; }
    // Places the rig, then holds it inside the limits.
    void SetPos(const glm::vec3& pos);

protected:
    void Awake() override;
    void Update() override;

private:
    void Drag();
    void DragTo(const glm::vec2& pointer);
    void Release();
    void AutoMove();
    void Spring();
    void TweenPanels(bool out);
    bool OnMap(const glm::vec2& pointer) const;

    bool held_ = false;     // a press is down
    bool dragging_ = false; // that press began on the map's ground
};
