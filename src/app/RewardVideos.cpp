/*
 * Builds the overlay object and connects it and AdsModify to the same provider, the sdk_ member,
 * for as long as this object lives.
 */
#include "app/RewardVideos.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/ui/ads/RewardVideoOverlay.hpp"
#include "platform/ui/widgets/UiRoot.hpp"
#include "rewards/AdsModify.hpp"

namespace {

constexpr int kOverlaySortingOrder = 100;  // over every screen root and dialog

}  // namespace

RewardVideos::RewardVideos() {
    rt::GameObject* root = rt::GameObject::Create("RewardVideoOverlay");
    root->SetLayer(rt::LayerMask::NameToLayer("UI"));
    root->AddComponent<rt::ui::UiRoot>()->sortingOrder = kOverlaySortingOrder;
    root->AddComponent<rt::ui::RewardVideoOverlay>()->Bind(sdk_);
    rt::DontDestroyOnLoad(root);
    AdsModify::SetSdk(&sdk_);
}

// The destructor body runs before members are destroyed, so AdsModify drops the pointer while sdk_
// still exists.
RewardVideos::~RewardVideos() { AdsModify::SetSdk(nullptr); }
