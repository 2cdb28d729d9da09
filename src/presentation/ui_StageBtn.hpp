#pragma once
// The interface button over one map marker: the stage's number, a clear mark per difficulty level
// won, its look by state (selected, open, locked, a cut-scene to watch), drawn beneath the
// buttons of earlier stages and shrinking with its marker's distance from the map's centre.
#include "core/EnumList.hpp"
#include "core/Menu_MeshStageNumEnums.hpp"
#include "platform/Color.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/ui/PointerHandler.hpp"

#include <functional>
#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui
}  // namespace rt

class ui_StageBtn : public rt::Behaviour, public rt::ui::PointerHandler {
public:
    static void Describe(rt::TypeDescription<ui_StageBtn>& t);
    using STATE = Menu_MeshStageNumEnums::STATE;
    static constexpr int kLastStage = 40;          // the bonus stage, kept out of sight for a while
    static constexpr int kBonusCutscenes = 10;     // seen cut-scenes beyond which it shows
    static constexpr float kLabelMinScale = 0.3f;  // smaller buttons leave their number off

    EnumList::MENU Type = EnumList::MENU::Map;
    int StageUnLockNum = 0;
    rt::Ref<rt::ui::Button> sc_UiButton;
    rt::Ref<rt::ui::Label> Label_Num;
    rt::Ref<rt::GameObject> go_img_Select;
    std::vector<rt::Ref<rt::GameObject>> go_ClearStar;  // one per difficulty level
    std::vector<rt::Ref<rt::GameObject>> go_State;      // 0 locked, 1 open
    rt::Ref<rt::GameObject> go_StarParent;
    rt::Ref<rt::GameObject> go_img_Cutscene;
    rt::Ref<rt::GameObject> go_alarm;
    std::vector<rt::Ref<rt::ui::Sprite>> Depth_0, Depth_1;
    std::function<void(int)> dl_StageClickEvent;
    std::function<void(int, int)> dl_CutsceneClickEvent;
    rt::Ref<rt::Transform> Tm;
    int Num = 0;
    STATE State = STATE::None;

    void SetType(EnumList::MENU type);
    void SetStageClickEvent(int stageNum, std::function<void(int)> event);
    void SetCutsceneClickEvent(int stageNum, int unLockNum, std::function<void(int, int)> event);
    void SetClearLv(int lv);
    void SetState(STATE state);
    void SetSize(float size);
    void SetDepth(EnumList::DIR dir);
    void ui_Alarm_Update(bool state);
    void btn_Click();
    // Taken on the press: while the map glides the button moves away from the finger before
    // it lifts, and a tap on it must still pick its marker.
    void OnPress(bool pressed) override;

protected:
    void Awake() override;

private:
    bool IsCutscene() const { return Type == EnumList::MENU::Cutscene; }
    void SetColor(const rt::Color& color);
    void ShowStateImage(int shown);
};
