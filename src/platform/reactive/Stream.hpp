#pragma once
// A stream of events of type T: a recipe that each Subscribe wires anew, so operators keep their
// state per subscription. Sources are reactive values (Reactive::AsObservable) and the engine's
// timers and per-frame events (Observable). Everything runs on the main loop.
#include "platform/reactive/StreamLoop.hpp"
#include "platform/reactive/Subscription.hpp"
#include "platform/reactive/SubscriptionState.hpp"
#include "platform/reactive/TimeBase.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace rt {

template <class T>
class Stream {
public:
    using Handler = std::function<void(const T&)>;
    // Connects a handler to the source for as long as the subscription is active; registers its
    // teardown on the state.
    using Source = std::function<void(const std::shared_ptr<SubscriptionState>&, Handler)>;

    explicit Stream(Source source) : source_(std::move(source)) {}

    Subscription Subscribe(Handler onNext) const {
        auto state = std::make_shared<SubscriptionState>();
        source_(state, [state, onNext = std::move(onNext)](const T& value) {
            if (state->active()) onNext(value);
        });
        return Subscription(state);
    }

    Stream Where(std::function<bool(const T&)> predicate) const {
        return Stream([source = source_, predicate = std::move(predicate)](const auto& state, Handler next) {
            source(state, [predicate, next = std::move(next)](const T& value) {
                if (predicate(value)) next(value);
            });
        });
    }

    // The first event passes; the rest that arrive within `seconds` after it are dropped.
    Stream ThrottleFirst(double seconds, TimeBase base = TimeBase::Real) const {
        return Stream([source = source_, seconds, base](const auto& state, Handler next) {
            auto opensAt = std::make_shared<double>(-std::numeric_limits<double>::infinity());
            source(state, [opensAt, seconds, base, next = std::move(next)](const T& value) {
                if (!StreamLoop::Reached(*opensAt, base)) return;
                *opensAt = StreamLoop::Now(base) + seconds;
                next(value);
            });
        });
    }

    // Every `seconds` from the subscription, the latest event of that period, if one came.
    Stream Sample(double seconds, TimeBase base = TimeBase::Real) const {
        return Stream([source = source_, seconds, base](const auto& state, Handler next) {
            auto latest = std::make_shared<std::optional<T>>();
            source(state, [latest](const T& value) { *latest = value; });
            StreamLoop::Current().AddTicker(state, seconds, base, true, [latest, next = std::move(next)] {
                if (!*latest) return;
                const T value = std::move(**latest);
                latest->reset();
                next(value);
            });
        });
    }

private:
    Source source_;
};

}  // namespace rt
