#include "core/InGamePause.hpp"

#include "core/Manager.hpp"
#include "core/StageHud.hpp"
#include "core/csKey.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "core/ScreenBlur.hpp"
#include "core/Sound.hpp"

namespace {

constexpr std::size_t kNormalUi = 0;
constexpr std::size_t kWindow = 1;
constexpr std::size_t kMusic = 0;
constexpr std::size_t kEffects = 1;

const rt::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
const rt::Color kDim{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kSwitchOffScale = 0.8f;
constexpr float kLanguageLitScale = 1.2f;
constexpr int kLanguageOfButton0 = 2;

// A sprite that is also a button keeps the colour as the button's resting colour, so a press
// does not bring the authored one back.
void Tint(rt::ui::Sprite* sprite, const rt::Color& color) {
    if (!sprite) return;
    if (auto* button = sprite->GetComponent<rt::ui::Button>()) button->SetDefaultColor(color);
    else sprite->color = color;
}

void SetScale(rt::Transform* tm, float scale) {
    if (tm) tm->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace

void InGamePause::Describe(rt::TypeDescription<InGamePause>& t) {
    t.Field("sc_Blur", &InGamePause::sc_Blur)
        .Field("go_UiRoot", &InGamePause::go_UiRoot)
        .Field("img_SoundLine", &InGamePause::img_SoundLine)
        .Field("img_btn_Sound", &InGamePause::img_btn_Sound)
        .Field("go_btn_Sound", &InGamePause::go_btn_Sound)
        .Field("go_btn_Bgm", &InGamePause::go_btn_Bgm)
        .Field("tm_Scale_Sound", &InGamePause::tm_Scale_Sound)
        .Field("tm_Scale_Bgm", &InGamePause::tm_Scale_Bgm)
        .Field("go_Loading", &InGamePause::go_Loading)
        .Field("img_btn_Language", &InGamePause::img_btn_Language);
}

void InGamePause::btn_Open_Game() {
    Manager* manager = Manager::Instance();
    if (!manager->CanPause()) return;
    // The stage-start banner does not wait behind the window.
    manager->Hud().Hide_Fade_OutandIn();
    // A time-scale sequence still running would lift the 0 under the window.
    manager->OnStopTimeScale();
    rt::Time::SetTimeScale(0.0f);
    // A move let go of while the window is open would never reach the hero: he stops now, and
    // on resume only a key still held moves him (a finger must press the button again).
    manager->ReleaseControlButtons();
    manager->btn_PlayerIdle();
    Open();
}

void InGamePause::btn_Open_Menu() { Open(); }

void InGamePause::btn_Play() {
    ButtonSound();
    Close();
    rt::Time::SetTimeScale(1.0f);
    gameObject()->SetActive(false);
    Manager::Instance()->SetEffectCameraActive(true);
}

void InGamePause::btn_Exit_Game() {
    ButtonSound();
    Close();
    rt::Time::SetTimeScale(1.0f);
    gameObject()->SetActive(false);
    Manager* manager = Manager::Instance();
    manager->btn_GoMenu();
    // Stars picked up in the stage left are not kept.
    manager->SetObtainStar(false);
}

void InGamePause::btn_Exit_Menu() {
    ButtonSound();
    Close();
    rt::Time::SetTimeScale(1.0f);
}

void InGamePause::Open() {
    gameObject()->SetActive(true);
    ButtonSound();
    if (sc_Blur) sc_Blur->SetEnabled(true);
    rt::SetActive(rt::At(go_UiRoot, kNormalUi), false);
    rt::SetActive(rt::At(go_UiRoot, kWindow), true);
    SwitchUpdate();
    Language_Update(Manager::Instance()->Text_LanguageNum);
}

void InGamePause::Close() {
    if (sc_Blur) sc_Blur->SetEnabled(false);
    // The stage interface comes back only in a stage; over the map it stays away.
    if (Manager::Instance()->GetMode() == EnumList::MENU::GamePlay) rt::SetActive(rt::At(go_UiRoot, kNormalUi), true);
    rt::SetActive(rt::At(go_UiRoot, kWindow), false);
}

void InGamePause::PutAway() {
    if (sc_Blur) sc_Blur->SetEnabled(false);
    rt::SetActive(rt::At(go_UiRoot, kWindow), false);
    gameObject()->SetActive(false);
}

bool InGamePause::ActiveSelf() const { return gameObject()->activeSelf(); }

bool InGamePause::IsOpen() const {
    const rt::GameObject* window = rt::At(go_UiRoot, kWindow);
    return window && window->activeInHierarchy();
}

void InGamePause::SwitchUpdate() {
    const Sound* sound = Sound::Instance();
    DrawSwitch(kMusic, sound->GetBgmActive(), tm_Scale_Bgm);
    DrawSwitch(kEffects, sound->GetSoundActive(), tm_Scale_Sound);
}

void InGamePause::DrawSwitch(std::size_t slot, bool on, const rt::Ref<rt::Transform>& icon) {
    const rt::Color& color = on ? kLit : kDim;
    Tint(rt::At(img_SoundLine, slot), color);
    Tint(rt::At(img_btn_Sound, slot), color);
    SetScale(icon.get(), on ? 1.0f : kSwitchOffScale);
}

void InGamePause::btn_Bgm() {
    Toggle(kMusic, !Sound::Instance()->GetBgmActive(), tm_Scale_Bgm, go_btn_Bgm, &Sound::SetBgmActive,
           &Sound::SaveBgmActive);
}

void InGamePause::btn_Sound() {
    Toggle(kEffects, !Sound::Instance()->GetSoundActive(), tm_Scale_Sound, go_btn_Sound, &Sound::SetSoundActive,
           &Sound::SaveSoundActive);
}

void InGamePause::Toggle(std::size_t slot, bool on, const rt::Ref<rt::Transform>& icon,
                         const rt::Ref<rt::GameObject>& button, void (Sound::*set)(bool), void (Sound::*save)(bool)) {
    Sound* sound = Sound::Instance();
    DrawSwitch(slot, on, icon);
    (sound->*set)(on);
    (sound->*save)(on);
    if (button) button->Restart();
    ButtonSound();
}

void InGamePause::btn_Language_Change(int languageNum) {
    Manager::Instance()->Text_LanguageNum = languageNum;
    csKey::SetInt(csKey::PP_LanguageNum, languageNum);
    // Shown again, every label of the window takes the new language.
    gameObject()->SetActive(false);
    Open();
}

void InGamePause::Language_Update(int languageNum) {
    const std::size_t lit = languageNum == kLanguageOfButton0 ? 0 : 1;
    for (std::size_t i = 0; i < img_btn_Language.size(); ++i) {
        rt::ui::Sprite* button = img_btn_Language[i].get();
        Tint(button, i == lit ? kLit : kDim);
        SetScale(button ? button->transform() : nullptr, i == lit ? kLanguageLitScale : 1.0f);
    }
}

void InGamePause::btn_QuitGame() { rt::Application::Quit(); }

void InGamePause::ui_Loading_Show() { rt::SetActive(go_Loading.get(), true); }

void InGamePause::ui_Loading_Close() { rt::SetActive(go_Loading.get(), false); }

void InGamePause::ButtonSound() { Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll); }
