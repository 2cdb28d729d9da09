#pragma once
// A handle on a tween; copies share it. Reads inactive once the tween has finished, been killed
// or died with its target. Settings take effect as the tween plays; set a tween up before it
// joins a sequence.
#include "platform/tween/TweenCore.hpp"

#include <functional>
#include <memory>

namespace rt {

class Object;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // true: runs on the unscaled frame time, so it plays on at time scale 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // loops < 0 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The tween dies, with no further callbacks, once the target is destroyed. Tweens on a
    // transform have it as a target already.
    Tween& SetTarget(Object* target);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);

    // Stops it; with complete, it first jumps to its end (of this loop, when endless) and calls
    // OnComplete.
    void Kill(bool complete = false);
    bool active() const;

    std::shared_ptr<TweenCore> core() const { return core_.lock(); }

private:
    template <class F>
    Tween& With(F change) {
        if (auto core = core_.lock()) change(*core);
        return *this;
    }

    std::weak_ptr<TweenCore> core_;
};

}  // namespace rt
