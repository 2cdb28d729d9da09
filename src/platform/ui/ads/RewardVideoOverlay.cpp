/*
 * Builds the screen of a simulated rewarded video in code and keeps it in step with the SDK. Awake
 * builds the widgets once, hidden; from then on each Update ticks the bound SDK and Refresh copies
 * its state into them. The SDK holds the truth: the close button only asks it to close, and the
 * screen goes away when a later Refresh finds that nothing is showing.
 */
#include "platform/ui/ads/RewardVideoOverlay.hpp"

#include "platform/ads/SimulatedAdsSdk.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/ads/ClickAction.hpp"
#include "platform/ui/focus/FocusScope.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/Sprite.hpp"

#include <cmath>
#include <string>

namespace rt::ui {

namespace {

constexpr int kOverlayDepth = 3000;  // over every screen and dialog

Sprite* AddSprite(GameObject& go, int w, int h, const char* name, Color color, int depth) {
    auto* s = go.AddComponent<Sprite>();
    s->SetSize(w, h);
    s->spriteName = name;
    s->color = color;
    s->depth = depth;
    return s;
}

Label* AddLabel(GameObject& go, int w, int h, int size, int depth) {
    auto* l = go.AddComponent<Label>();
    l->SetSize(w, h);
    l->fontSize = size;
    l->depth = depth;
    l->outlineWidth = 2.0f;
    return l;
}

}  // namespace

// False before Awake too, when there is no screen yet.
bool RewardVideoOverlay::showing() const { return screen_ && screen_->activeSelf(); }

// A panel already on the object is kept with its own depth; kOverlayDepth applies only to one
// added here.
void RewardVideoOverlay::Awake() {
    if (!GetComponent<Panel>()) gameObject()->AddComponent<Panel>()->depth = kOverlayDepth;
    Build();
}

GameObject* RewardVideoOverlay::AddChild(GameObject& parent, const char* name, float x, float y) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent.transform(), false);
    go->transform()->SetLocalPosition({x, y, 0.0f});
    return go;
}

// Depths here run from 0 for the backdrop to 5 for the seconds, all within the overlay's panel, so
// a new part needs a depth above whatever it should cover.
void RewardVideoOverlay::Build() {
    GameObject* screen = AddChild(*gameObject(), "RewardVideo", 0, 0);
    // Only this child is switched on and off. The overlay's own object is left alone, so Update
    // can go on ticking the SDK while no video shows.
    screen->SetActive(false);
    // The video takes every press, so nothing under it plays along.
    AddSprite(*screen, 1280, 720, "gradient", {0.08f, 0.1f, 0.22f, 1.0f}, 0)->hitTarget = true;
    AddSprite(*AddChild(*screen, "Glow", 0, 40), 520, 520, "glow", {0.35f, 0.45f, 0.9f, 0.35f}, 1);
    picture_ = AddSprite(*AddChild(*screen, "Picture", 0, 40), 180, 180, "play", {1.0f, 0.8f, 0.2f, 1.0f}, 2);
    AddLabel(*AddChild(*screen, "Caption", 0, -200), 900, 60, 40, 3)->text = kCaption;
    hint_ = AddLabel(*AddChild(*screen, "Hint", 0, -250), 900, 40, 24, 3);

    GameObject* badge = AddChild(*screen, "Badge", 470, 310);
    AddSprite(*AddChild(*badge, "Back", 0, 0), 70, 36, "pill", {1.0f, 0.8f, 0.2f, 1.0f}, 3);
    Label* ad = AddLabel(*AddChild(*badge, "Label", 0, 0), 70, 36, 22, 4);
    ad->text = "AD";
    ad->color = {0.1f, 0.1f, 0.2f, 1.0f};
    ad->outlineWidth = 0.0f;

    GameObject* seconds = AddChild(*screen, "Countdown", 560, 310);
    AddSprite(*AddChild(*seconds, "Back", 0, 0), 76, 76, "circle", {0.0f, 0.0f, 0.0f, 0.45f}, 3);
    countdownRing_ = AddSprite(*AddChild(*seconds, "Ring", 0, 0), 76, 76, "ring", {1.0f, 0.8f, 0.2f, 1.0f}, 4);
    // Radial360 and the Horizontal fill of the bar below are what make the fillAmount set in
    // Refresh visible as a sweep and a length.
    countdownRing_->fillType = FillType::Radial360;
    countdown_ = AddLabel(*AddChild(*seconds, "Seconds", 0, 0), 76, 60, 36, 5);

    GameObject* bar = AddChild(*screen, "Progress", 0, -330);
    AddSprite(*AddChild(*bar, "Track", 0, 0), 1200, 10, "pill", {1.0f, 1.0f, 1.0f, 0.2f}, 3);
    progress_ = AddSprite(*AddChild(*bar, "Played", 0, 0), 1200, 10, "pill", {1.0f, 0.8f, 0.2f, 1.0f}, 4);
    progress_->fillType = FillType::Horizontal;

    GameObject* close = AddChild(*screen, "Close", -580, 300);
    AddSprite(*close, 76, 76, "circle", {0.0f, 0.0f, 0.0f, 0.45f}, 3);
    AddSprite(*AddChild(*close, "Icon", 0, 0), 44, 44, "close", {1.0f, 1.0f, 1.0f, 1.0f}, 4);
    close->AddComponent<Button>();
    // The lambda holds this overlay, whose child the button is, and reads sdk_ at the click, so
    // Bind may come after Build.
    close->AddComponent<ClickAction>([this] {
        if (sdk_) sdk_->Close();
    });
    // Stays hidden until Refresh hears from CanClose that the video may be closed.
    close->SetActive(false);
    close_ = close;
    // Keys and the pad reach the close button once the countdown lets it show.
    auto* focus = screen->AddComponent<FocusScope>();
    focus->first = close;
    focus->back = close;
    screen_ = screen;
}

void RewardVideoOverlay::Update() {
    // Nothing ticks or shows until Bind has been called.
    if (!sdk_) return;
    const float seconds = Time::unscaledDeltaTime();
    // The tick comes first, so Refresh shows the state this frame's time led to, including a video
    // that has just ended.
    sdk_->Tick(seconds);
    Refresh(seconds);
}

// Needs a bound SDK and the widgets from Build, since it uses both unchecked.
void RewardVideoOverlay::Refresh(float seconds) {
    const bool playing = sdk_->IsShowing();
    // Acts only on a change, so the picture's clock restarts with each video and not on every
    // frame.
    if (screen_->activeSelf() != playing) {
        screen_->SetActive(playing);
        clock_ = 0.0f;
    }
    if (!playing) return;
    const bool closable = sdk_->CanClose();
    close_->SetActive(closable);
    hint_->text = closable ? kCloseHint : kWatchHint;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time is left.
    countdown_->text = std::to_string(static_cast<int>(std::ceil(sdk_->SecondsLeft())));
    const auto played = static_cast<float>(sdk_->Progress());
    // Ring and bar are complements: at a progress of 0.25 the ring is three quarters full and the
    // bar one quarter.
    countdownRing_->fillAmount = 1.0f - played;
    progress_->fillAmount = played;
    Animate(seconds);
}

// x swings 360 either way. The absolute sine keeps y between 40 and 100 with sharp turns at the
// bottom, which reads as a bounce; red and blue stay between 0.2 and 1.
void RewardVideoOverlay::Animate(float seconds) {
    clock_ += seconds;
    // The picture bounces across the screen and its colour drifts.
    const float x = 360.0f * std::sin(clock_ * 1.3f);
    const float y = 40.0f + 60.0f * std::abs(std::sin(clock_ * 3.0f));
    picture_->transform()->SetLocalPosition({x, y, 0.0f});
    picture_->color = {0.6f + 0.4f * std::sin(clock_), 0.8f, 0.6f + 0.4f * std::cos(clock_), 1.0f};
}

}  // namespace rt::ui
