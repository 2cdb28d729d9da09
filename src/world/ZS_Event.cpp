/*
 * Runs the clock of an event from Ready through Play to Hit. Enabling the object resets it, and
 * after that it moves only when run_Check is called, by one delta time a call. Hit stays until the
 * owner ends the event, enables it again or sets State itself. The area is measured on enabling,
 * so an event that moves needs Area_Update before its next check.
 */
#include "world/ZS_Event.hpp"

#include "core/BoxArea.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

void ZS_Event::OnEnable() { EventEnable(); }

void ZS_Event::EventEnable() {
    Area_Update();
    State = EVENTSTATE::Ready;
    EventTime = 0.0f;
    FloorNum = static_cast<float>(Info::GetFloorNum(transform()->position().y));
    // A Start event counts as touched from the outset; for other triggers this clears a touch left
    // from an earlier run.
    bRunTime = Trigger == EnumList::EVENTTRIGGER::Start;
}

void ZS_Event::Area_Update() { AreaOf(*this, CollCheckBox.get(), StartAreaPos, EndAreaPos); }

void ZS_Event::AreaOf(const rt::Component& event, const rt::BoxCollider* box, glm::vec2& start, glm::vec2& end) {
    if (!box) {
        spdlog::error("'{}' CollCheckBox: no area box, the hero never touches it", event.name());
        // Both corners are still set, so callers can run the overlap test as usual.
        start = end = glm::vec2(-1.0e6f);
        return;
    }
    const BoxArea area = BoxArea::Of(*box);
    start = area.start;
    end = area.end;
}

ZS_Event::EVENTSTATE ZS_Event::run_Check() {
    switch (State) {
    case EVENTSTATE::Ready:
        // Tested only until the first touch: after that the hero may walk away and the delay still
        // runs out.
        if (Trigger == EnumList::EVENTTRIGGER::Coll && !bRunTime) {
            Manager* manager = Manager::Instance();
            if (!manager->sc_Player) return State;
            if (CompareFloor && FloorNum != static_cast<float>(manager->GetPlayerFloorNum())) return State;
            if (HeroTouches(StartAreaPos, EndAreaPos)) bRunTime = true;
        }
        if (!bRunTime) return State;
        EventTime += rt::Time::deltaTime();
        // At most one state a call, and the time left over is dropped. With both times 0 and a
        // step of 0.02, the first call gives Play and the second Hit.
        if (EventTime > EventDelayTime) {
            EventTime = 0.0f;
            State = EVENTSTATE::Play;
        }
        return State;
    case EVENTSTATE::Play:
        EventTime += rt::Time::deltaTime();
        if (EventTime > EventStartTime) {
            EventTime = 0.0f;
            State = EVENTSTATE::Hit;
        }
        return State;
    default:
        return State;
    }
}

bool ZS_Event::HeroTouches(const glm::vec2& start, const glm::vec2& end) {
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player) return false;
    const auto box = manager->GetPlayerCollBoxSize();
    return Info::GetBoxColl({box[0], box[1]}, {box[2], box[3]}, start, end);
}

void ZS_Event::Describe(rt::TypeDescription<ZS_Event>& t) {
    t.Field("Trigger", &ZS_Event::Trigger)
        .Field("State", &ZS_Event::State)
        .Field("EventDelayTime", &ZS_Event::EventDelayTime)
        .Field("EventStartTime", &ZS_Event::EventStartTime)
        .Field("CompareFloor", &ZS_Event::CompareFloor)
        .Field("EventTime", &ZS_Event::EventTime)
        .Field("bRunTime", &ZS_Event::bRunTime)
        .Field("MyPosX", &ZS_Event::MyPosX)
        .Field("TargetDist", &ZS_Event::TargetDist)
        .Field("FloorNum", &ZS_Event::FloorNum)
        .Field("CollCheckBox", &ZS_Event::CollCheckBox)
        .Field("StartAreaPos", &ZS_Event::StartAreaPos)
        .Field("EndAreaPos", &ZS_Event::EndAreaPos);
}
