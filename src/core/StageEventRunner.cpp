/*
 * Plays a timed list of stage events one step at a time. OnIngameEvent checks the step and starts
 * a coroutine, which waits, runs the step with its sound, and calls OnIngameEvent again for the
 * next one. Show_Fx stands apart and spawns a named effect under a transform.
 */
#include "core/StageEventRunner.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/StageHud.hpp"
#include "core/Sound.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <spdlog/spdlog.h>


void StageEventRunner::OnIngameEvent(rt::GameObject* runGo, std::shared_ptr<IngameEventList> info, int showPlayNum) {
    if (!info || !runGo || !runGo->activeInHierarchy()) return;
    // This also ends the chain: with three delays, steps 0 to 2 run and the call for step 3
    // returns here.
    if (showPlayNum < 0 || showPlayNum >= static_cast<int>(info->HitTime.size())) return;
    // The coroutine belongs to the manager, not to runGo, so runGo has to be checked again after
    // the wait.
    manager_.StartCoroutine(IE_OnEvent(runGo, std::move(info), showPlayNum));
}

// The parameters are taken by value because the coroutine outlives its caller: the shared pointer
// keeps the list alive through the wait.
rt::Co StageEventRunner::IE_OnEvent(rt::Ref<rt::GameObject> runGo, std::shared_ptr<IngameEventList> info,
                                    int showPlayNum) {
    // Each delay counts from the step before, so delays of 1.0 and 0.5 fire at about 1.0 and 1.5
    // seconds.
    co_await rt::WaitForSeconds{info->HitTime[showPlayNum]};
    // A step whose object went away drops the rest of the list with it.
    if (!manager_.gameObject()->activeInHierarchy() || !runGo || !runGo->activeInHierarchy()) co_return;
    if (showPlayNum >= static_cast<int>(info->EventList.size())) {
        spdlog::error("'{}': event list has {} steps but {} delays; the rest is dropped", runGo->name(),
                      info->EventList.size(), info->HitTime.size());
        co_return;
    }
    RunEventStep(info->EventList[showPlayNum], *runGo->transform());
    // The sound list may be shorter than the event list; steps past its end are silent.
    if (showPlayNum < static_cast<int>(info->SoundList.size())) Sound::Instance()->Play(info->SoundList[showPlayNum]);
    OnIngameEvent(runGo.get(), std::move(info), showPlayNum + 1);
}

void StageEventRunner::RunEventStep(EnumList::EVENTLIST step, rt::Transform& at) {
    using EVENTLIST = EnumList::EVENTLIST;
    using KEY = EnumList::TRIGGERITEMKEY;
    switch (step) {
    case EVENTLIST::StageComplete:
        manager_.StageComplete();
        break;
    case EVENTLIST::ItemKey_Heal:
        manager_.AddItemKey(KEY::Heal, 1);
        manager_.Icons().ShowIconItemKey(KEY::Heal, &at);
        break;
    case EVENTLIST::ItemKey_Electric:
        manager_.AddItemKey(KEY::Electric, 1);
        break;
    case EVENTLIST::ItemKey_Key:
        manager_.Hud().ShowBtnKey();
        manager_.AddItemKey(KEY::Key, 1);
        manager_.Icons().ShowIconItemKey(KEY::Key, &at);
        break;
    case EVENTLIST::CashBox:
        manager_.Icons().ShowIconCash(at.position(), Info::CashBoxValue);
        break;
    case EVENTLIST::NpcOn:
        manager_.bNpcActive = true;
        break;
    case EVENTLIST::NpcOff:
        manager_.bNpcActive = false;
        break;
    // Any other value does nothing here, yet its delay and sound still take their turn.
    default:
        break;
    }
}

rt::GameObject* StageEventRunner::Show_Fx(const std::string& name, rt::Transform* tm) {
    const std::shared_ptr<rt::Prefab> prefab = rt::Resources::Load<rt::Prefab>("Prefab/ShowFx/" + name);
    if (!prefab || !tm) {
        // The insert succeeds only for a name not seen before, so each name is warned about once.
        if (missingFx_.insert(name).second) spdlog::warn("Show_Fx: no show effect {}", name);
        return nullptr;
    }
    rt::GameObject* fx = rt::Instantiate(*prefab, tm);
    fx->SetActive(true);
    fx->transform()->SetLocalPosition(glm::vec3(0.0f));
    fx->transform()->SetLocalScale(glm::vec3(1.0f));
    return fx;
}
