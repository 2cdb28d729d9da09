#pragma once
// An observable value (int, float, bool, DateTime, or any type with ==). Subscribers hear the
// current value at once, then every change of value; setting an equal value tells no one.
// Subscriptions may end, or start others, during a notification; they outlive the value safely.
#include "platform/reactive/Stream.hpp"
#include "platform/reactive/Subscription.hpp"
#include "platform/reactive/SubscriptionState.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

template <class T>
class Reactive {
public:
    explicit Reactive(T initial = T{}) : core_(std::make_shared<Core>(std::move(initial))) {}
    Reactive(const Reactive&) = delete;
    Reactive& operator=(const Reactive&) = delete;

    const T& Value() const { return core_->value; }
    void SetValue(T value) {
        auto core = core_;  // a subscriber may destroy this value while it hears the change
        core->Set(std::move(value));
    }

    Subscription Subscribe(std::function<void(const T&)> onValue) const {
        return AsObservable().Subscribe(std::move(onValue));
    }
    // The value as a stream (current value first), for Where, ThrottleFirst or Sample.
    Stream<T> AsObservable() const {
        return Stream<T>([weak = std::weak_ptr<Core>(core_)](const auto& state, typename Stream<T>::Handler next) {
            if (auto core = weak.lock()) core->Add(state, std::move(next));
        });
    }

    // Subscriptions still active.
    int observerCount() const {
        const auto& list = core_->observers;
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& o) { return o->state->active(); }));
    }

private:
    struct Observer {
        std::uint64_t id;
        std::shared_ptr<SubscriptionState> state;
        typename Stream<T>::Handler handler;
    };

    struct Core : std::enable_shared_from_this<Core> {
        explicit Core(T initial) : value(std::move(initial)) {}

        void Add(const std::shared_ptr<SubscriptionState>& state, typename Stream<T>::Handler handler) {
            const std::uint64_t id = nextId++;
            auto observer = std::make_shared<Observer>(Observer{id, state, std::move(handler)});
            observers.push_back(observer);
            state->AddTeardown([weak = this->weak_from_this(), id] {
                if (auto core = weak.lock()) std::erase_if(core->observers, [id](const auto& o) { return o->id == id; });
            });
            const T current = value;  // the handler may change the value
            if (state->active()) observer->handler(current);
        }

        void Set(T next) {
            if (value == next) return;
            value = std::move(next);
            const std::uint64_t version = ++changes;
            const T current = value;
            // A copy: subscribers may come and go while they hear the change.
            const auto snapshot = observers;
            for (const auto& observer : snapshot) {
                // A subscriber set a newer value, which everyone has heard already.
                if (changes != version) return;
                if (observer->state->active()) observer->handler(current);
            }
        }

        T value;
        std::uint64_t changes = 0;
        std::uint64_t nextId = 0;
        std::vector<std::shared_ptr<Observer>> observers;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace rt
