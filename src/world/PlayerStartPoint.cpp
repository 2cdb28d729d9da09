/*
 * Starts play at this object's position, hides itself, then passes the tutorial 0 for a stage with
 * the prologue or 1 without.
 */
#include "world/PlayerStartPoint.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"

void PlayerStartPoint::Start() {
    Manager* manager = Manager::Instance();
    manager->GamePlay_Init(transform()->position());
    gameObject()->SetActive(false);
    manager->TutoCtl(ShowPrologue ? 0 : 1);
}

void PlayerStartPoint::Describe(rt::TypeDescription<PlayerStartPoint>& t) {
    t.Field("ShowPrologue", &PlayerStartPoint::ShowPrologue);
}
