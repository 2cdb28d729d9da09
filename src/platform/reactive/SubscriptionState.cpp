/*
 * Holds a subscription's end state, the objects it lives with and the teardowns that Dispose runs.
 */
#include "platform/reactive/SubscriptionState.hpp"

#include <algorithm>
#include <utility>

namespace rt {

bool SubscriptionState::active() const {
    // A dead object turns this false without running any teardown; those wait for Dispose.
    return !disposed_ && std::all_of(lifetimes_.begin(), lifetimes_.end(), [](const Ref<Object>& r) { return bool(r); });
}

void SubscriptionState::Dispose() {
    if (disposed_) return;
    // Set before the teardowns run, so a nested Dispose returns at once.
    disposed_ = true;
    lifetimes_.clear();
    // Moved out first: a teardown may dispose other subscriptions, or this one again.
    auto teardowns = std::exchange(teardowns_, {});
    for (auto& teardown : teardowns) teardown();
}

void SubscriptionState::AddTeardown(std::function<void()> teardown) {
    if (disposed_)
        teardown();
    else
        teardowns_.push_back(std::move(teardown));
}

void SubscriptionState::TieTo(Object* obj) {
    if (disposed_) return;
    if (!obj) {
        Dispose();
        return;
    }
    lifetimes_.emplace_back(obj);
}

}  // namespace rt
