#include "world/PlayerStartPoint.hpp"

#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"

void PlayerStartPoint::Start() {
    Manager::Instance()->GamePlay_Init(transform()->position());
    gameObject()->SetActive(false);
}
