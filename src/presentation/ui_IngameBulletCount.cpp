/*
 * Shows a unit's ammunition count above it for a limited time, together with a draining reload bar
 * and a hammer gauge. Show restarts the display and extends its lifetime, and ShowGunLoad builds
 * on it to start the reload bar. Update then runs the shake, the reload and the lifetime down, and
 * hides the object when the lifetime ends.
 */
#include "presentation/ui_IngameBulletCount.hpp"

#include "core/Info.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/tween/TweenScale.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "presentation/FollowText.hpp"

#include <algorithm>
#include <string>

namespace {
constexpr float kEmptyShake = 10.0f, kEmptyShakeTime = 0.5f;
}

void ui_IngameBulletCount::SetGunLoadFill(float amount) {
    if (img_GunLoad) img_GunLoad->fillAmount = amount;
}

void ui_IngameBulletCount::Show(rt::Transform* tm, float offsetY, int currentCount, int totalCount) {
    // A plain Show clears any reload in progress, so ShowGunLoad has to set its times after
    // calling it.
    GunLoadTime = GunLoadCurrent = 0.0f;
    SetGunLoadFill(0.0f);
    gameObject()->SetActive(true);
    if (sc_Follow) sc_Follow->SetTarget(tm, offsetY + kHeightAdd);
    if (Label_CurrentCount) Label_CurrentCount->text = std::to_string(currentCount);
    if (Label_TotalCount) Label_TotalCount->text = std::to_string(totalCount);
    if (tw_Scale) {
        tw_Scale->ResetToBeginning();
        tw_Scale->PlayForward();
    }
    // Repeated calls add up, but the cap keeps a burst of them from holding the display up too
    // long.
    LifeTime = std::min(LifeTime + kLifeAdd, kLifeMax);
    if (currentCount <= 0) shake_.OnCameraShake(kEmptyShake, kEmptyShakeTime, false, tm_Shake.get());
}

void ui_IngameBulletCount::ShowGunLoad(rt::Transform* tm, float offsetY, int currentCount, int totalCount,
                                       float time) {
    Show(tm, offsetY, currentCount, totalCount);
    GunLoadTime = GunLoadCurrent = time;
    // Without a positive reload time the bar stays empty, and Update leaves it alone.
    SetGunLoadFill(time > 0.0f ? 1.0f : 0.0f);
}

void ui_IngameBulletCount::SetHammerGunLoad_Init(bool state) { rt::SetActive(go_HammerGunLoad, state); }

void ui_IngameBulletCount::SetHammerGunLoad(int amount) {
    if (!img_HammerGunLoad) return;
    // The divisor is one above the limit, so the gauge never looks quite full: with a limit of 4,
    // an amount of 4 fills 0.8, and 5 empties it.
    img_HammerGunLoad->fillAmount = amount <= Info::HammerGunLoadAmount
                                        ? static_cast<float>(amount) / (Info::HammerGunLoadAmount + 1)
                                        : 0.0f;
}

void ui_IngameBulletCount::Hide() { gameObject()->SetActive(false); }

void ui_IngameBulletCount::Update() {
    shake_.run_CameraShake();
    // GunLoadTime equals the starting value of GunLoadCurrent, so it is above zero here and the
    // division holds. Half a second into a two-second reload the bar stands at 0.75.
    if (GunLoadCurrent > 0.0f) {
        GunLoadCurrent = std::max(GunLoadCurrent - rt::Time::deltaTime(), 0.0f);
        SetGunLoadFill(GunLoadCurrent / GunLoadTime);
    }
    LifeTime -= rt::Time::deltaTime();
    if (LifeTime <= 0.0f) {
        // Drops the overshoot of the last frame, which would otherwise shorten the next Show.
        LifeTime = 0.0f;
        Hide();
    }
}

void ui_IngameBulletCount::Describe(rt::TypeDescription<ui_IngameBulletCount>& t) {
    t.Field("sc_Follow", &ui_IngameBulletCount::sc_Follow)
        .Field("Label_CurrentCount", &ui_IngameBulletCount::Label_CurrentCount)
        .Field("Label_TotalCount", &ui_IngameBulletCount::Label_TotalCount)
        .Field("img_GunLoad", &ui_IngameBulletCount::img_GunLoad)
        .Field("go_HammerGunLoad", &ui_IngameBulletCount::go_HammerGunLoad)
        .Field("img_HammerGunLoad", &ui_IngameBulletCount::img_HammerGunLoad)
        .Field("tm_Shake", &ui_IngameBulletCount::tm_Shake)
        .Field("tw_Scale", &ui_IngameBulletCount::tw_Scale);
}
