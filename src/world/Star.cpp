/*
 * Runs a star in one of two modes, chosen by bFollow: waiting at tm_Center for the player, or
 * tracking a unit. Both can end in GetStar, which records the star and switches the object off.
 * For a tracked unit, GetStar is reached from the death callback registered in OnFollow or from
 * the hit point check in Follow.
 */
#include "world/Star.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "world/PoolManager.hpp"
#include "world/StarCarrier.hpp"

#include <cstddef>

void Star::SetStarNum(int n) {
    StarNum = n;
    ShowStar();
}

void Star::ShowStar() {
    // Only 0 to 2 are looked up in the stored flags; any other number leaves the look unchanged.
    if (StarNum < 0 || StarNum > 2) return;
    const bool held = Info::GetStar_bool(Manager::Instance()->GetCurrentStageStar())[StarNum];
    const std::size_t shown = held ? 1 : 0;
    for (std::size_t i = 0; i < go_Star.size(); ++i)
        if (go_Star[i]) go_Star[i]->SetActive(i == shown);
}

void Star::OnFollow(int n, rt::GameObject* target) {
    TargetGo = target;
    bFollow = true;
    StarNum = n;
    ShowStar();
    if (auto* carrier = target->GetComponent<StarCarrier>()) {
        carrier->SetNamed();
        // The callback may outlive the star, so it holds a Ref and tests it rather than a bare
        // pointer.
        carrier->Event_AddDeath([self = rt::Ref<Star>(this)] {
            if (self) self->GetStar();
        });
    }
    tm_Follow = Info::GetFindTm("Bip001 Neck", target->transform());
}

void Star::Update() {
    if (Hide) return;
    if (bFollow)
        Follow();
    else
        PlayerCheck();
}

void Star::Follow() {
    rt::GameObject* target = TargetGo.get();
    if (target && target->activeInHierarchy()) {
        // Without a neck transform the star stays where it is while the unit is active.
        if (tm_Follow) transform()->SetPosition(tm_Follow->position());
        return;
    }
    // The unit is gone or inactive here. One without a carrier just takes the star out of sight;
    // one with hit points left gives nothing, and the check repeats next frame.
    auto* carrier = target ? target->GetComponent<StarCarrier>() : nullptr;
    if (!carrier)
        gameObject()->SetActive(false);
    else if (carrier->GetCurrentHp() <= 0)
        GetStar();
}

void Star::PlayerCheck() {
    if (!tm_Center) return;
    const glm::vec3 center = tm_Center->position();
    if (!Manager::Instance()->GetPlayerEnter(center.x, center.y)) return;
    PoolManager::Instance()->Show_ObjectPool("fx_money_Hit02", center);
    GetStar();
}

void Star::GetStar() {
    Sound::Instance()->Play(Sound::SOUNDMENU::GetStar_0);
    Manager::Instance()->AddStar(StarNum);
    // Switching off also runs OnDisable, which clears bFollow.
    gameObject()->SetActive(false);
}

void Star::Describe(rt::TypeDescription<Star>& t) {
    t.Field("Hide", &Star::Hide)
        .Field("StarNum", &Star::StarNum)
        .Field("tm_Center", &Star::tm_Center)
        .Field("bFollow", &Star::bFollow)
        .Field("go_Star", &Star::go_Star);
}
