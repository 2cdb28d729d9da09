/*
 * Builds streams that do nothing until subscribed; each subscription then registers its own job
 * with the current StreamLoop and keeps its own counter, so two subscribers to one stream count
 * separately.
 */
#include "platform/reactive/Observable.hpp"

namespace rt {

using TickStream = Stream<std::uint64_t>;

TickStream Observable::EveryUpdate() {
    return TickStream([](const auto& state, TickStream::Handler next) {
        StreamLoop::Current().AddPerFrame(state, [next = std::move(next), count = std::uint64_t{0}]() mutable {
            next(count++);
        });
    });
}

TickStream Observable::Timer(double seconds, TimeBase base) { return Ticker(seconds, base, false); }

TickStream Observable::Interval(double seconds, TimeBase base) { return Ticker(seconds, base, true); }

// Without repeat the loop disposes the subscription after the first tick, so the count passed on
// is just 0.
TickStream Observable::Ticker(double seconds, TimeBase base, bool repeat) {
    return TickStream([seconds, base, repeat](const auto& state, TickStream::Handler next) {
        StreamLoop::Current().AddTicker(state, seconds, base, repeat,
                                        [next = std::move(next), count = std::uint64_t{0}]() mutable { next(count++); });
    });
}

}  // namespace rt
