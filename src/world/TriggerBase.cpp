/*
 * Turns an authored box into two corners and tests points against them. Area_Init stores the
 * corners in StartPos and EndPos, and GetAreaEnter reads only those, so Area_Init has to run
 * first, and again if the area has moved.
 */
#include "world/TriggerBase.hpp"

#include "core/BoxArea.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Transform.hpp"

#include <spdlog/spdlog.h>

void TriggerBase::Awake() { Tm = transform(); }

void TriggerBase::Area_Init() { Area_Make(Coll_TriggerArea.get(), *this, StartPos, EndPos); }

void TriggerBase::Area_Make(const rt::BoxCollider* box, const rt::Component& area, glm::vec2& start, glm::vec2& end) {
    // Equal corners leave no room for a point strictly inside, so callers need no test of their
    // own for a missing box.
    if (!box) {
        spdlog::error("Trigger '{}' has no area box: nothing is ever inside it", area.name());
        start = end = glm::vec2(0.0f);
        return;
    }
    const BoxArea rect = BoxArea::Around(*box, area.transform()->position());
    start = rect.start;
    end = rect.end;
}

bool TriggerBase::GetAreaEnter(const glm::vec2& pos) const { return BoxArea::Contains(StartPos, EndPos, pos.x, pos.y); }

void TriggerBase::Describe(rt::TypeDescription<TriggerBase>& t) {
    t.Field("Coll_TriggerArea", &TriggerBase::Coll_TriggerArea)
        .Field("StartPos", &TriggerBase::StartPos)
        .Field("EndPos", &TriggerBase::EndPos)
        .Field("FloorNum", &TriggerBase::FloorNum);
}
