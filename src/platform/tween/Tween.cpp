/*
 * Passes settings and control from a handle to the tween it weakly refers to. Each call locks the
 * reference first, so on an expired or empty handle setters and Kill do nothing and active() is
 * false.
 */
#include "platform/tween/Tween.hpp"

namespace rt {

Tween& Tween::SetEase(Ease ease) {
    return With([ease](TweenCore& t) { t.SetEase(ease); });
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    return With([ignoreTimeScale](TweenCore& t) { t.SetIgnoreTimeScale(ignoreTimeScale); });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return With([loops, type](TweenCore& t) { t.SetLoops(loops, type); });
}

Tween& Tween::SetTarget(Object* target) {
    return With([target](TweenCore& t) { t.SetTarget(target); });
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    // Capturing by reference is enough, because With runs the lambda before it returns.
    return With([&fn](TweenCore& t) { t.SetOnComplete(std::move(fn)); });
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    return With([&fn](TweenCore& t) { t.SetOnUpdate(std::move(fn)); });
}

void Tween::Kill(bool complete) {
    if (auto core = core_.lock()) core->Kill(complete);
}

bool Tween::active() const {
    auto core = core_.lock();
    return core && core->playing();
}

}  // namespace rt
