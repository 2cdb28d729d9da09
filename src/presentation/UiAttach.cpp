/*
 * Measures the hero's horizontal distance during play and shows or hides a hint through the
 * manager's icons. IconNum carries the slot from one update to the next and tells HideIcon what to
 * give back.
 */
#include "presentation/UiAttach.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

#include <cmath>

void UiAttach::Update() {
    Manager* manager = Manager::Find();
    if (!manager || !manager->isGamePlay()) return;
    if (std::abs(manager->GetPlayerPosX() - transform()->position().x) < kShowDist) {
        // The marker only moves the hint; reach is measured from the object itself.
        const glm::vec3 at = tm_Ui_IconPos ? tm_Ui_IconPos->position() : transform()->position();
        IconNum = manager->Icons().ShowIcon(IconType, IconNum, at);
    } else {
        HideIcon();
    }
}

void UiAttach::HideIcon() {
    if (IconNum < 0) return;
    if (Manager* manager = Manager::Find()) manager->Icons().IconHide(IconType, IconNum);
    IconNum = -1;
}

void UiAttach::Describe(rt::TypeDescription<UiAttach>& t) {
    t.Field("IconType", &UiAttach::IconType).Field("tm_Ui_IconPos", &UiAttach::tm_Ui_IconPos);
}
