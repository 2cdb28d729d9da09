#pragma once
// The simulated rewarded video on screen: while the SDK plays one, a full-screen "video" (a
// bouncing picture, a caption and a hint), an "AD" badge, the seconds left in a ring that empties,
// a bar of the time played, and a close button once the video may be closed. It ticks the SDK each frame with the real frame time, so a video plays on at any time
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
    static constexpr const char* kWatchHint = "Watch to the end to get your reward";
    static constexpr const char* kCloseHint = "Closing now gives no reward";

    // The SDK must outlive the overlay.
    void Bind(SimulatedAdsSdk& sdk) { sdk_ = &sdk; }

    // What the player sees, for tests and tools.
    bool showing() const;
    GameObject* closeButton() const { return close_.get(); }
    const Label* countdown() const { return countdown_.get(); }
    const Label* hint() const { return hint_.get(); }
    const Sprite* progressBar() const { return progress_.get(); }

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
    Ref<Sprite> countdownRing_;  // the time left, as a sweep round the seconds
    Ref<Sprite> progress_;       // the time played, along the bottom
    Ref<Label> hint_;
    Ref<GameObject> close_;
    float clock_ = 0.0f;  // animation time of the picture
};

}  // namespace rt::ui
