#include "world/TriggerBase.hpp"

#include "core/BoxArea.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Transform.hpp"

#include <spdlog/spdlog.h>

void TriggerBase::Awake() { Tm = transform(); }

void TriggerBase::Area_Init() {
    if (!Coll_TriggerArea) {
        spdlog::error("Trigger '{}' has no area box: nothing is ever inside it", name());
        StartPos = EndPos = glm::vec2(0.0f);
        return;
    }
    const BoxArea area = BoxArea::Of(*Coll_TriggerArea);
    StartPos = area.start;
    EndPos = area.end;
}

bool TriggerBase::GetAreaEnter(const glm::vec2& pos) const { return BoxArea::Contains(StartPos, EndPos, pos.x, pos.y); }

void TriggerBase::Describe(rt::TypeDescription<TriggerBase>& t) {
    t.Field("Coll_TriggerArea", &TriggerBase::Coll_TriggerArea)
        .Field("StartPos", &TriggerBase::StartPos)
        .Field("EndPos", &TriggerBase::EndPos)
        .Field("FloorNum", &TriggerBase::FloorNum);
}
