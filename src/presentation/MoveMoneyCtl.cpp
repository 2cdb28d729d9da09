/*
 * Sends a group of icons from one point to a shared target, each flying and landing on its own
 * through MoveMoney.
 */
#include "presentation/MoveMoneyCtl.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "presentation/MoveMoney.hpp"

void MoveMoneyCtl::Show(const glm::vec3& startPos, rt::Transform* tmEnd, const std::function<void()>& deathEvent) {
    gameObject()->SetActive(true);
    // Moved before the icons are sent, because each reads its parent's position as its start.
    transform()->SetPosition(startPos);
    // Each icon gets its own copy of deathEvent, so three icons mean three calls.
    for (const auto& icon : sc_ui_MoveMoneyList)
        if (icon) icon->SetEndPos(tmEnd, deathEvent);
}

void MoveMoneyCtl::Hide() {
    for (const auto& icon : sc_ui_MoveMoneyList)
        if (icon) icon->gameObject()->SetActive(false);
}

void MoveMoneyCtl::Describe(rt::TypeDescription<MoveMoneyCtl>& t) {
    t.Field("sc_ui_MoveMoneyList", &MoveMoneyCtl::sc_ui_MoveMoneyList);
}
