#pragma once
// A component with an enabled flag and the lifecycle entry points the frame loop calls.
#include "platform/scene/Component.hpp"
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"

#include <cstdint>

namespace rt {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    // Fires OnEnable / OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower runs earlier in every phase; ties run in creation order. Read once, when added.
    virtual int ExecutionOrder() const { return 0; }

    // Starts a timed sequence; it runs at once until its first wait. Refused (empty handle, warning)
    // when the object is inactive.
    CoHandle StartCoroutine(Co co);
    // Stops the sequence, whichever behaviour started it.
    void StopCoroutine(const CoHandle& handle);
    void StopAllCoroutines();

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    // The runtime's own bookkeeping as the behaviour starts and stops taking part: right before
    // OnEnable and right before OnDisable, out of reach of the game's overrides of those.
    virtual void Enlist() {}
    virtual void Delist() {}

    friend class Lifecycle;
    friend class Engine;
    friend class BehaviourRunner;
    friend class SequenceScheduler;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSent_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool registered_ = false;
    bool running_ = false;  // in the phases' walk
    int order_ = 0;
    std::uint64_t sequenceNumber_ = 0;  // creation order, for ties
    int runningSequences_ = 0;
};

}  // namespace rt
