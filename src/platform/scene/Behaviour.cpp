/*
 * Connects a behaviour to its object's engine: coroutine calls pass to the engine's sequence
 * scheduler, and a change of the enabled flag goes to Lifecycle.
 */
#include "platform/scene/Behaviour.hpp"

#include "platform/scene/BehaviourRunner.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Lifecycle.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/SequenceScheduler.hpp"

namespace rt {

Behaviour::~Behaviour() {
    // One never put on an object (a stand-in that does nothing) was never registered.
    if (!gameObject()) return;
    Engine& engine = gameObject()->engine();
    if (runningSequences_ > 0) engine.sequences().StopAll(*this);
    // The subclass part is already gone here, so Unregister has to work from the stored order_ and
    // sequenceNumber_; ExecutionOrder() would no longer reach an override.
    engine.behaviours().Unregister(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not reach Sync.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::Sync(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !destroying_ && gameObject()->activeInHierarchy(); }

CoHandle Behaviour::StartCoroutine(Co co) { return gameObject()->engine().sequences().Start(*this, std::move(co)); }

void Behaviour::StopCoroutine(const CoHandle& handle) { gameObject()->engine().sequences().Stop(handle); }

void Behaviour::StopAllCoroutines() { gameObject()->engine().sequences().StopAll(*this); }

}  // namespace rt
