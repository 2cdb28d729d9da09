#pragma once
// Runs a stage object's in-game event list: each step after its own game-time delay, one after
// another; a step whose object went away drops the rest of the list.
#include "core/EnumList.hpp"
#include "core/IngameEventList.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/Co.hpp"

#include <memory>

class Manager;

namespace rt {
class GameObject;
}

class StageEventRunner {
public:
    explicit StageEventRunner(Manager& manager) : manager_(manager) {}

    // Starts step showPlayNum of info for runGo; nothing without a list, an active object or such a step.
    void OnIngameEvent(rt::GameObject* runGo, std::shared_ptr<IngameEventList> info, int showPlayNum);

private:
    rt::Co IE_OnEvent(rt::Ref<rt::GameObject> runGo, std::shared_ptr<IngameEventList> info, int showPlayNum);
    void RunEventStep(EnumList::EVENTLIST step);

    Manager& manager_;
};
