#pragma once
// The pause window: opened from the stage (the pause button, the pause key, the system pausing
// the game) it holds the time scale at 0 until the player resumes or leaves the stage; it also
// carries the music and effects switches, the language buttons and quitting. Open while
// go_UiRoot[1] is shown; the normal interface (go_UiRoot[0]) is hidden meanwhile.
#include "core/InGamePauseEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

class ScreenBlur;

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Sprite;
}
}  // namespace rt

class Sound;

class InGamePause : public rt::Behaviour, public InGamePauseEnums {
public:
    static void Describe(rt::TypeDescription<InGamePause>& t);

    // ---- designer-set
    rt::Ref<ScreenBlur> sc_Blur;
    std::vector<rt::Ref<rt::GameObject>> go_UiRoot;          // 0 = the normal interface, 1 = the window
    std::vector<rt::Ref<rt::ui::Sprite>> img_SoundLine;      // 0 = music, 1 = effects
    std::vector<rt::Ref<rt::ui::Sprite>> img_btn_Sound;      // 0 = music, 1 = effects
    rt::Ref<rt::GameObject> go_btn_Sound;
    rt::Ref<rt::GameObject> go_btn_Bgm;
    rt::Ref<rt::Transform> tm_Scale_Sound;
    rt::Ref<rt::Transform> tm_Scale_Bgm;
    rt::Ref<rt::GameObject> go_Loading;
    std::vector<rt::Ref<rt::ui::Sprite>> img_btn_Language;  // 0 lights for language 2, 1 for any other

    // From the stage: stops the game and opens the window.
    void btn_Open_Game();
    // From the map: the window over the map, time running on.
    void btn_Open_Menu();
    void btn_Play();
    void btn_Exit_Game();
    void btn_Exit_Menu();
    void btn_Bgm();
    void btn_Sound();
    // The pressed button's "@" number is the new language.
    void btn_Language_Change(int languageNum);
    void Language_Update(int languageNum);
    void btn_QuitGame();
    void ui_Loading_Show();
    void ui_Loading_Close();
    bool ActiveSelf() const;
    // go_UiRoot[1] is shown.
    bool IsOpen() const;
    // Closed and hidden without a sound, whatever state a stage left it in.
    void PutAway();

private:
    void Open();
    // Blur off and, in a stage, the normal interface back.
    void Close();
    void SwitchUpdate();
    void DrawSwitch(std::size_t slot, bool on, const rt::Ref<rt::Transform>& icon);
    // One sound switch turned over: drawn, set on the sound player, stored, its press replayed.
    void Toggle(std::size_t slot, bool on, const rt::Ref<rt::Transform>& icon, const rt::Ref<rt::GameObject>& button,
                void (Sound::*set)(bool), void (Sound::*save)(bool));
    void ButtonSound();
};
