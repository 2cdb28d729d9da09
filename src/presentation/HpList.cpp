/*
 * Keeps two separate pools of health bars, one for zombies and one for NPCs, and lends them by
 * index. The pools are filled on first need, and a bar counts as free while its object is off.
 * Callers keep the index and look the bar up with it later.
 */
#include "presentation/HpList.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "presentation/MarkerSlots.hpp"
#include "presentation/ui_HpBar.hpp"

#include <spdlog/spdlog.h>

namespace {

int Lend(const std::vector<rt::Ref<ui_HpBar>>& list, rt::Transform* tm, float sizeY) {
    const int i = MarkerSlots::FirstInactiveOrNone(list);
    if (i >= 0) list[i]->HpInit(tm, sizeY);
    return i;
}

ui_HpBar* At(const std::vector<rt::Ref<ui_HpBar>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

}  // namespace

HpList* HpList::Instance() {
    // A list made here has no templates, so its Init reports both as missing and its pools stay
    // empty.
    if (!instance_) {
        rt::GameObject* go = rt::GameObject::Create("1_HpBarList");
        instance_ = go->AddComponent<HpList>();
    }
    return instance_.get();
}

void HpList::Awake() {
    if (!instance_) instance_ = this;
}

void HpList::OnDestroy() {
    // Only the registered list clears the reference, so a second one going away does no harm to
    // the first.
    if (instance_ == this) instance_.reset();
}

void HpList::Init() {
    // The bars may be made before this object first wakes (its interface root still off).
    if (!instance_) instance_ = this;
    if (made_) return;
    // Set before filling, so a missing template is reported once and not tried again on every
    // request.
    made_ = true;
    Fill(ui_HpBarList, 0, kZombieBars);
    Fill(ui_NpcHpBarList, 1, kNpcBars);
}

void HpList::Fill(std::vector<rt::Ref<ui_HpBar>>& list, std::size_t templateIndex, int count) {
    if (templateIndex >= go_SpawnHpbar.size() || !go_SpawnHpbar[templateIndex]) {
        spdlog::error("HpList: no health bar template {}", templateIndex);
        return;
    }
    // A copy without a ui_HpBar is left out, so the list can be shorter than count but holds no
    // null from here.
    for (int i = 0; i < count; ++i)
        if (rt::GameObject* go = MarkerSlots::Make(*go_SpawnHpbar[templateIndex], *transform()))
            if (auto* bar = go->GetComponent<ui_HpBar>()) list.emplace_back(bar);
}

int HpList::HpInit(rt::Transform* tm, float sizeY) {
    Init();
    return Lend(ui_HpBarList, tm, sizeY);
}

int HpList::NpcHpInit(rt::Transform* tm, float sizeY) {
    Init();
    return Lend(ui_NpcHpBarList, tm, sizeY);
}
ui_HpBar* HpList::GetHpBar(int index) const { return At(ui_HpBarList, index); }
ui_HpBar* HpList::GetNpcHpBar(int index) const { return At(ui_NpcHpBarList, index); }

void HpList::Describe(rt::TypeDescription<HpList>& t) { t.Field("go_SpawnHpbar", &HpList::go_SpawnHpbar); }
