/*
 * Spins the coin on every fixed step and tests whether the hero has reached StartPos. On a touch
 * it plays the sound, shows the effect, sends one money icon off from that spot and deactivates
 * the coin.
 */
#include "world/Money.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "world/PoolManager.hpp"

#include <glm/gtc/quaternion.hpp>

// The touch test uses this stored position, not the live one, so a coin moved while enabled needs
// OnMove.
void Money::OnEnable() { StartPos = transform()->position(); }

void Money::OnMove() {
    StartPos = transform()->position();
    Move = true;
}

void Money::FixedUpdate() {
    if (tm_Mesh) {
        // At a step of 0.02 s this is 3.6 degrees.
        const float degrees = rt::Time::deltaTime() * kSpinDegreesPerSecond;
        tm_Mesh->SetLocalRotation(tm_Mesh->localRotation() *
                                  glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    Manager* manager = Manager::Instance();
    if (!manager->GetPlayerEnter(StartPos.x, StartPos.y)) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::GetMoney_0);
    PoolManager::Instance()->Show_ObjectPool("fx_money_Hit02", StartPos);
    manager->Icons().ShowIconMoney(StartPos, 1);
    gameObject()->SetActive(false);
    Move = true;
}

void Money::Describe(rt::TypeDescription<Money>& t) {
    t.Field("StartPos", &Money::StartPos).Field("Move", &Money::Move).Field("tm_Mesh", &Money::tm_Mesh);
}
