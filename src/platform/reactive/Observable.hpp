#pragma once
// The engine's event sources: per-frame events and timers. They fire in the tween/stream phase of
// the frame, on real time unless told otherwise, starting with the frame after the subscription.
#include "platform/reactive/Stream.hpp"
#include "platform/reactive/TimeBase.hpp"

#include <cstdint>

namespace rt {

class Observable {
public:
    // Once a frame; the value counts the frames from 0.
    static Stream<std::uint64_t> EveryUpdate();
    // Once, after `seconds`; the value is 0.
    static Stream<std::uint64_t> Timer(double seconds, TimeBase base = TimeBase::Real);
    // Every `seconds`; the value counts the ticks from 0.
    static Stream<std::uint64_t> Interval(double seconds, TimeBase base = TimeBase::Real);

private:
    static Stream<std::uint64_t> Ticker(double seconds, TimeBase base, bool repeat);
};

}  // namespace rt
