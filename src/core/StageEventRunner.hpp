#pragma once
// Runs a stage object's in-game event list: each step after its own game-time delay, one after
// another; a step whose object went away drops the rest of the list.
#include "core/EnumList.hpp"
#include "core/IngameEventList.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/Co.hpp"

#include <memory>
#include <set>
#include <string>

class Manager;

namespace rt {
class GameObject;
class Transform;
}

class StageEventRunner {
public:
    explicit StageEventRunner(Manager& manager) : manager_(manager) {}

    // Starts step showPlayNum of info for runGo; nothing without a list, an active object or such a step.
    void OnIngameEvent(rt::GameObject* runGo, std::shared_ptr<IngameEventList> info, int showPlayNum);

    // A copy of the show effect "Prefab/ShowFx/" + name, active, riding on tm at its origin with
    // scale 1; null, said once per name, when there is no such effect.
    rt::GameObject* Show_Fx(const std::string& name, rt::Transform* tm);

private:
    rt::Co IE_OnEvent(rt::Ref<rt::GameObject> runGo, std::shared_ptr<IngameEventList> info, int showPlayNum);
    // One step, its markers shown at the object that runs the list.
    void RunEventStep(EnumList::EVENTLIST step, rt::Transform& at);

    Manager& manager_;
    std::set<std::string> missingFx_;  // show effects already said to be missing
};
