#pragma once
// What one subscription's handles, its source and the stream loop share: whether it still runs,
// the objects it lives with, and how to take it down.
#include "platform/scene/Ref.hpp"

#include <functional>
#include <vector>

namespace rt {

class SubscriptionState {
public:
    // Not disposed, and every object it was added to still alive.
    bool active() const;
    // Runs the teardowns once; later calls do nothing.
    void Dispose();
    // Runs at once when already disposed.
    void AddTeardown(std::function<void()> teardown);
    void TieTo(Object* obj);

private:
    bool disposed_ = false;
    std::vector<Ref<Object>> lifetimes_;
    std::vector<std::function<void()>> teardowns_;
};

}  // namespace rt
