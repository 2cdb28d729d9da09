/*
 * Paints one map button for a stage or a cut-scene and passes presses on it to a callback. SetType
 * and one of the two click setters come first, because the state, size and depth code reads Type,
 * Num and StageUnLockNum. SetState then chooses colours, images and the enabled flag and remembers
 * the state, which SetSize reads to enlarge a selected button. A press goes from OnPress to
 * btn_Click, which picks the callback that fits Type.
 */
#include "presentation/ui_StageBtn.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "platform/ui/widgets/Widget.hpp"

#include <cstddef>

namespace {

const rt::Color kHidden{0.8f, 0.8f, 0.8f, 0.0f};
const rt::Color kOpen{0.8f, 0.8f, 0.8f, 1.0f};
const rt::Color kLastOpen{0.0f, 0.0f, 0.0f, 1.0f};
const rt::Color kLocked{0.5f, 0.5f, 0.5f, 1.0f};
const rt::Color kCutscene{255.0f / 255.0f, 170.0f / 255.0f, 62.0f / 255.0f, 1.0f};
const rt::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void SetDepths(const std::vector<rt::Ref<rt::ui::Sprite>>& sprites, int depth) {
    for (const auto& sprite : sprites)
        if (sprite) sprite->depth = depth;
}

}  // namespace

void ui_StageBtn::Describe(rt::TypeDescription<ui_StageBtn>& t) {
    t.Field("sc_UiButton", &ui_StageBtn::sc_UiButton)
        .Field("Label_Num", &ui_StageBtn::Label_Num)
        .Field("go_img_Select", &ui_StageBtn::go_img_Select)
        .Field("go_ClearStar", &ui_StageBtn::go_ClearStar)
        .Field("go_State", &ui_StageBtn::go_State)
        .Field("go_StarParent", &ui_StageBtn::go_StarParent)
        .Field("go_img_Cutscene", &ui_StageBtn::go_img_Cutscene)
        .Field("go_alarm", &ui_StageBtn::go_alarm)
        .Field("Depth_0", &ui_StageBtn::Depth_0)
        .Field("Depth_1", &ui_StageBtn::Depth_1);
}

void ui_StageBtn::Awake() { Tm = transform(); }

void ui_StageBtn::SetType(EnumList::MENU type) {
    Type = type;
    rt::SetActive(go_img_Cutscene, IsCutscene());
    rt::SetActive(go_StarParent, !IsCutscene());
}

void ui_StageBtn::SetStageClickEvent(int stageNum, std::function<void(int)> event) {
    Num = stageNum;
    dl_StageClickEvent = std::move(event);
}

void ui_StageBtn::SetCutsceneClickEvent(int stageNum, int unLockNum, std::function<void(int, int)> event) {
    Num = stageNum;
    StageUnLockNum = unLockNum;
    dl_CutsceneClickEvent = std::move(event);
}

// Level i lights its mark when lv is at least i: lv 1 shows marks 0 and 1, and lv -1 shows none.
void ui_StageBtn::SetClearLv(int lv) {
    for (std::size_t i = 0; i < go_ClearStar.size(); ++i) rt::SetActive(go_ClearStar[i], lv >= static_cast<int>(i));
}

void ui_StageBtn::SetColor(const rt::Color& color) {
    if (sc_UiButton) sc_UiButton->SetDefaultColor(color);
}

// An index outside go_State, such as the -1 that SetState passes for a cut-scene, matches no entry
// and so hides them all.
void ui_StageBtn::ShowStateImage(int shown) {
    for (std::size_t i = 0; i < go_State.size(); ++i) rt::SetActive(go_State[i], static_cast<int>(i) == shown);
}

void ui_StageBtn::SetState(STATE state) {
    const bool bonus = !IsCutscene() && Num >= kLastStage;
    const bool hidden = bonus && Manager::Instance()->GetMaxCutsceneNum() <= kBonusCutscenes;
    // Its children fade with it, and an unseen button takes no press.
    if (rt::ui::Widget* look = sc_UiButton ? sc_UiButton->target() : nullptr) look->alpha = hidden ? 0.0f : 1.0f;
    if (hidden) {
        SetColor(kHidden);
        if (sc_UiButton) sc_UiButton->SetIsEnabled(false);
        // Leaving here keeps the previous State, so the requested one is not remembered; SetState
        // has to be called again once enough cut-scenes are seen.
        return;
    }
    State = state;
    rt::SetActive(go_img_Select, state == STATE::Select);
    // A selected button is lifted above the others; for any other state the depth is worked out
    // again from its number, which also undoes an earlier lift.
    SetDepth(state == STATE::Select ? EnumList::DIR::Up : EnumList::DIR::None);
    if (sc_UiButton && state != STATE::Cutscene) sc_UiButton->SetIsEnabled(state != STATE::Lock);
    switch (state) {
    case STATE::Select:
        rt::SetActive(go_StarParent, true);
        ShowStateImage(1);
        break;
    case STATE::None:
        if (IsCutscene()) {
            SetColor(kCutscene);
        } else {
            rt::SetActive(go_StarParent, true);
            SetColor(bonus ? kLastOpen : kOpen);
            // The bonus stage's open colour is black, so its number is turned white to stay
            // readable.
            if (bonus && Label_Num) Label_Num->color = kWhite;
        }
        ShowStateImage(1);
        break;
    case STATE::Lock:
        rt::SetActive(go_StarParent, false);
        SetColor(kLocked);
        rt::SetActive(go_alarm, false);
        rt::SetActive(go_img_Cutscene, false);
        ShowStateImage(0);
        break;
    case STATE::Cutscene:
        SetColor(kCutscene);
        rt::SetActive(go_img_Cutscene, true);
        // The next cut-scene to watch carries the dot.
        rt::SetActive(go_alarm, Manager::Instance()->GetMaxCutsceneNum() == Num);
        ShowStateImage(-1);
        break;
    }
}

// Run after SetState, since the extra 0.5 depends on State, and after Awake, which sets Tm. A size
// of 0.2 leaves the number off an open stage, but the same stage selected has scale 0.7 and shows
// it.
void ui_StageBtn::SetSize(float size) {
    const float scale = size + (State == STATE::Select ? 0.5f : 0.0f);
    Tm->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    if (!IsCutscene() && State != STATE::Lock && Label_Num) rt::SetActive(Label_Num->gameObject(), scale >= kLabelMinScale);
}

// Each stage number takes a band of ten depths. Stage 3 has base -30, so its label is at -45 and
// its sprites at -50 and -49, while stage 4 lies ten lower. A cut-scene unlocked by stage 3 has
// base -25, five above that stage. The fixed values for Up lie above all stages numbered 0 or
// more.
void ui_StageBtn::SetDepth(EnumList::DIR dir) {
    if (dir == EnumList::DIR::Up) {
        if (Label_Num) Label_Num->depth = -5;
        SetDepths(Depth_0, -10);
        SetDepths(Depth_1, -9);
        return;
    }
    // Later stages are drawn beneath earlier ones.
    const int base = IsCutscene() ? 5 - 10 * StageUnLockNum : -10 * Num;
    if (Label_Num) Label_Num->depth = base - 15;
    SetDepths(Depth_0, base - 20);
    SetDepths(Depth_1, base - 19);
}

void ui_StageBtn::ui_Alarm_Update(bool state) { rt::SetActive(go_alarm, state); }

void ui_StageBtn::OnPress(bool pressed) {
    // The release is ignored, so one tap runs the callback once.
    if (pressed) btn_Click();
}

void ui_StageBtn::btn_Click() {
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    if (IsCutscene()) {
        if (dl_CutsceneClickEvent) dl_CutsceneClickEvent(Num, StageUnLockNum);
    } else if (dl_StageClickEvent) {
        dl_StageClickEvent(Num);
    }
}
