#include "world/CameraCtl.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"

#include <spdlog/spdlog.h>

void CameraCtl::OnEnable() {
    const auto* area = GetComponent<rt::BoxCollider>();
    if (!area) {
        spdlog::error("CameraCtl '{}' has no box collider: its area is empty", name());
        StartPos = EndPos = glm::vec2(0.0f);
        return;
    }
    // The box as the designer placed it: its centre and size around the object's position.
    const glm::vec2 middle = glm::vec2(area->center()) + glm::vec2(transform()->position());
    const glm::vec2 half = glm::vec2(area->size()) * 0.5f;
    StartPos = middle - half;
    EndPos = middle + half;
}

bool CameraCtl::GetAreaEnter(float x, float y) const {
    return x > StartPos.x && x < EndPos.x && y > StartPos.y && y < EndPos.y;
}

void CameraCtl::Update() {
    if (!Info::AutoMove) return;
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player) return;
    const glm::vec3 hero = manager->GetPlayerPos_Vector2();
    if (!GetAreaEnter(hero.x, hero.y)) return;
    if (Type == EnumList::CAMERACTL::Stop)
        manager->CameraMoveStop();
    else
        manager->CameraAttach();
}

void CameraCtl::Describe(rt::TypeDescription<CameraCtl>& t) { t.Field("Type", &CameraCtl::Type); }
