/*
 * Tests each frame whether the hero is inside a box area and tells the manager to stop or attach
 * the camera. OnEnable reads the corners once, so a collider moved later is not followed until the
 * next enable.
 */
#include "world/CameraCtl.hpp"

#include "core/BoxArea.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"

#include <spdlog/spdlog.h>

void CameraCtl::OnEnable() {
    const auto* area = GetComponent<rt::BoxCollider>();
    if (!area) {
        spdlog::error("CameraCtl '{}' has no box collider: its area is empty", name());
        // With both corners equal the strict test finds no point inside, so the area does nothing.
        StartPos = EndPos = glm::vec2(0.0f);
        return;
    }
    const BoxArea box = BoxArea::Of(*area);
    StartPos = box.start;
    EndPos = box.end;
}

bool CameraCtl::GetAreaEnter(float x, float y) const {
    return BoxArea::Contains(StartPos, EndPos, x, y);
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
