#pragma once
// The simulated rewarded video on screen: while the SDK plays one, a full-screen "video" (a
// bouncing picture and a caption), the seconds left, and a close button once the video may be
// closed. It ticks the SDK each frame with the real frame time, so a video plays on at any time
// scale (the game pauses itself under it).
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
class SimulatedAdsSdk;
}  // namespace rt

namespace rt::ui {

class Label;
class Sprite;

class RewardVideoOverlay : public Behaviour {
public:
    static constexpr const char* kCaption = "Rewarded video";

    // The SDK must outlive the overlay.
    void Bind(SimulatedAdsSdk& sdk) { sdk_ = &sdk; }

    // What the player sees, for tests and tools.
    bool showing() const;
    GameObject* closeButton() const { return close_.get(); }
    const Label* countdown() const { return countdown_.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    GameObject* AddChild(GameObject& parent, const char* name, float x, float y);
    void Build();
    void Refresh(float seconds);
    void Animate(float seconds);

    SimulatedAdsSdk* sdk_ = nullptr;
    Ref<GameObject> screen_;
    Ref<Sprite> picture_;
    Ref<Label> countdown_;
    Ref<GameObject> close_;
    float clock_ = 0.0f;  // animation time of the picture
};

}  // namespace rt::ui
