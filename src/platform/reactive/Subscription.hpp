#pragma once
// A handle on one subscription to a reactive value, a timer or a stream; copies share it.
// Dropping the handle does not end the subscription: Dispose does, or the end of an object it
// was added to.
#include "platform/reactive/SubscriptionState.hpp"

#include <memory>

namespace rt {

class Object;

class Subscription {
public:
    Subscription() = default;  // reads as disposed
    explicit Subscription(std::shared_ptr<SubscriptionState> state) : state_(std::move(state)) {}

    void Dispose();
    bool disposed() const { return !state_ || !state_->active(); }
    // Ends the subscription when obj (a game object or a component) is destroyed, for instance at
    // a scene load; at once when obj is null. Added to several objects, it ends with the first.
    Subscription& AddTo(Object* obj);

private:
    std::shared_ptr<SubscriptionState> state_;
};

}  // namespace rt
