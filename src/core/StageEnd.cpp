#include "core/StageEnd.hpp"

#include "core/Manager.hpp"
#include "platform/physics/BoxCollider.hpp"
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
    // The box as the designer placed it: its centre and size around the object's position.
    const glm::vec2 middle = glm::vec2(area->center()) + glm::vec2(transform()->position());
    const glm::vec2 half = glm::vec2(area->size()) * 0.5f;
    StartPos = middle - half;
    EndPos = middle + half;
}

bool StageEnd::GetAreaEnter(float x, float y) const {
    return x > StartPos.x && x < EndPos.x && y > StartPos.y && y < EndPos.y;
}

void StageEnd::FixedUpdate() {
    if (bShow) return;
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player) return;
    const glm::vec3 hero = manager->GetPlayerPos();
    if (!GetAreaEnter(hero.x, hero.y)) return;
    bShow = true;
    manager->GameStop();
    manager->StageComplete();
}
