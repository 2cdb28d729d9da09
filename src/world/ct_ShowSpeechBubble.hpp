#pragma once
// The speech bubbles of one cut-scene, one after another: each comes its delay after the one
// before, replaces it, and follows its speaker through the cut-scene's camera onto the interface.
// A bubble with a text number says that line in the game's language, else it shows its picture.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "world/st_ShowSpeechBubbleInfo.hpp"

#include <string>
#include <vector>

namespace rt {
class Camera;
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class ct_ShowSpeechBubble : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ct_ShowSpeechBubble>& t);
    // The bubble template of a bubble type: this path followed by the type's number.
    static constexpr const char* kBubblePath = "Prefab/UI/SpeechBubble_";

    rt::Ref<rt::Camera> gameCamera, uiCamera;  // none: the manager's pair
    rt::Ref<rt::Transform> tm_Ui;              // where the bubbles are made
    rt::Ref<rt::Transform> tm_ui_Attach;       // the speaker
    rt::Ref<rt::GameObject> go_SpeechBubble;   // the bubble shown
    std::vector<st_ShowSpeechBubbleInfo> Info;
    float PlayTime = 0.0f;
    int ShowNum = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowBubble(const st_ShowSpeechBubbleInfo& info);
};
