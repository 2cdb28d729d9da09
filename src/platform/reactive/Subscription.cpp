/*
 * Ends a subscription on request, or ties it to a scene object and hands it to the stream loop of
 * that object's engine.
 */
#include "platform/reactive/Subscription.hpp"

#include "platform/reactive/StreamLoop.hpp"
#include "platform/scene/GameObject.hpp"

namespace rt {

namespace {
Engine* EngineOf(Object& obj) {
    if (auto* go = dynamic_cast<GameObject*>(&obj)) return &go->engine();
    if (auto* c = dynamic_cast<Component*>(&obj); c && c->gameObject()) return &c->gameObject()->engine();
    return nullptr;
}
}  // namespace

void Subscription::Dispose() {
    if (state_) state_->Dispose();
}

Subscription& Subscription::AddTo(Object* obj) {
    if (!state_) return *this;
    state_->TieTo(obj);
    // A null obj has already disposed the state in TieTo, so nothing is left to track.
    if (Engine* engine = obj ? EngineOf(*obj) : nullptr) StreamLoop::Of(*engine).Track(state_);
    return *this;
}

}  // namespace rt
