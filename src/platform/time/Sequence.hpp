#pragma once
// The scheduler's record of one running timed sequence (a stack of nested coroutine frames).
#include "platform/scene/Object.hpp"
#include "platform/time/Co.hpp"

#include <coroutine>
#include <cstdint>
#include <memory>

namespace rt {

class Behaviour;
class SequenceScheduler;

namespace detail {

struct Sequence {
    SequenceScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    std::shared_ptr<Liveness> ownerLife;
    Co root;                      // owns the outermost frame; nested frames live inside it
    std::coroutine_handle<> leaf;  // the frame to resume when the wait is over

    WaitKind wait = WaitKind::None;
    double deadline = 0.0;        // game or real time, for timed waits
    std::uint64_t mark = 0;       // frame or pass counter at the time of the wait
    std::weak_ptr<Sequence> target;

    bool executing = false;
    bool stopRequested = false;
    bool finished = false;
    bool failed = false;
    bool ended = false;
};

}  // namespace detail
}  // namespace rt
