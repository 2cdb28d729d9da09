/*
 * Takes the finish rectangle from the object's box collider on enabling, then tests the hero's
 * position at each fixed step and ends the stage on the first hit. Enabling the object again
 * rearms it.
 */
#include "core/StageEnd.hpp"

#include "core/BoxArea.hpp"
#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"

#include <spdlog/spdlog.h>

void StageEnd::OnEnable() {
    bShow = false;
    const auto* area = GetComponent<rt::BoxCollider>();
    if (!area) {
        spdlog::error("StageEnd '{}' has no box collider: the stage cannot be finished", name());
        StartPos = EndPos = glm::vec2(0.0f);
        return;
    }
    const BoxArea box = BoxArea::Of(*area);
    StartPos = box.start;
    EndPos = box.end;
}

bool StageEnd::GetAreaEnter(float x, float y) const {
    return BoxArea::Contains(StartPos, EndPos, x, y);
}

void StageEnd::FixedUpdate() {
    if (bShow) return;
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player) return;
    const glm::vec3 hero = manager->GetPlayerPos();
    if (!GetAreaEnter(hero.x, hero.y)) return;
    // Set before the manager is called, so later steps return early and the stage is completed
    // once.
    bShow = true;
    manager->GameStop();
    manager->StageComplete();
    manager->CameraMoveStop();  // the camera stays while he walks out of the picture
}
