#pragma once
// A marker on the map for one stage or one cut-scene ("...@n"): it makes the interface button that
// follows it on screen, passes presses on to the map, and sizes that button by how far the marker
// is from the middle of the map camera's view (the nearest drawn largest).
#include "core/Menu_MeshStageNumEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <functional>
#include <memory>

class FollowText;
class ui_StageBtn;
namespace rt {
class Camera;
class GameObject;
class Prefab;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Menu_MeshStageNum : public rt::Behaviour, public Menu_MeshStageNumEnums {
public:
    static void Describe(rt::TypeDescription<Menu_MeshStageNum>& t);
    static constexpr int kLastStage = 40;  // labelled "-"
    // Size by the Manhattan distance d from the camera: max(1.2 - 0.3 d, 0.1).
    static float SizeAt(float distance);

    int Num = 0;
    int Cutscene_StageUnLockNum = 0;
    TYPE Type = TYPE::Stage;
    STATE State = STATE::None;
    rt::Ref<rt::GameObject> TextMesh_StageNum;  // for laying the map out; hidden in play
    std::shared_ptr<rt::Prefab> go_Spawn_StageNum;
    rt::Ref<rt::Transform> tm_StageNumParent;
    rt::Ref<FollowText> ft_StageNum;
    rt::Ref<rt::GameObject> go_StageNum;
    rt::Ref<ui_StageBtn> sc_ui_StageBtn;
    bool bInit = false;
    rt::Ref<rt::Transform> Tm;
    rt::Ref<rt::Transform> Tm_Camera;

    void Init(rt::Camera* gameCamera, rt::Camera* uiCamera);
    void SetStageClickEvent(std::function<void(int)> event);
    void SetCutsceneClickEvent(std::function<void(int, int)> event);
    void SetStageClearLv(int lv);
    void SetStage(STATE state);
    void ui_Alarm_Update(bool state);

protected:
    void Awake() override;
    void LateUpdate() override;
};
