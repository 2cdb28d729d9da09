/*
 * Runs a reload ring on a timer. Play picks the side and zeroes the clock, then Update adds frame
 * time, sets the fill and switches the object off when LoadTime is reached. Play leaves switching
 * the object on to its caller.
 */
#include "presentation/Icon_GunLoad.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Sprite.hpp"

#include <algorithm>

void Icon_GunLoad::Play(EnumList::DIR dir, float time) {
    if (tm_Child) {
        glm::vec3 local = tm_Child->localPosition();
        local.x = dir == EnumList::DIR::Right ? kSideOffset : -kSideOffset;
        tm_Child->SetLocalPosition(local);
    }
    LoadTime = time;
    CurrentTime = 0.0f;
    if (img_GunLoad) img_GunLoad->fillAmount = 0.0f;
}

void Icon_GunLoad::Update() {
    CurrentTime += rt::Time::deltaTime();
    // Elapsed share of LoadTime, capped at 1: 0.5 s of 2 s fills 0.25. A zero LoadTime gives a
    // full ring instead of a division by zero.
    if (img_GunLoad) img_GunLoad->fillAmount = LoadTime > 0.0f ? std::min(CurrentTime / LoadTime, 1.0f) : 1.0f;
    if (CurrentTime >= LoadTime) gameObject()->SetActive(false);
}

void Icon_GunLoad::Describe(rt::TypeDescription<Icon_GunLoad>& t) {
    t.Field("tm_Child", &Icon_GunLoad::tm_Child).Field("img_GunLoad", &Icon_GunLoad::img_GunLoad);
}
