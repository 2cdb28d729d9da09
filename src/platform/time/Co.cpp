/*
 * Moves control between the coroutines of a timed sequence and its scheduler. Waits pass the
 * suspended handle to the scheduler, while a nested Co is entered directly and resumes its caller
 * when it ends. Nested promises share one Sequence, where the outcome is recorded.
 */
#include "platform/time/Co.hpp"

#include "platform/time/Sequence.hpp"
#include "platform/time/SequenceScheduler.hpp"

#include <spdlog/spdlog.h>

#include <exception>

namespace rt {

Co& Co::operator=(Co&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying the other handle leaves one owner, so the frame is destroyed once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Co::~Co() {
    if (handle_) handle_.destroy();
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> h) const {
    promise->sequence->scheduler->Suspend(*promise->sequence, h, kind, seconds);
}

bool detail::HandleAwaiter::await_ready() const {
    auto seq = target.lock();
    if (seq.get() == promise->sequence) {
        spdlog::error("A sequence cannot wait for itself; the wait is skipped");
        return true;
    }
    // A target that is gone or has ended needs no suspension.
    return !seq || seq->ended;
}

void detail::HandleAwaiter::await_suspend(std::coroutine_handle<> h) const {
    promise->sequence->scheduler->SuspendOn(*promise->sequence, h, target);
}

std::coroutine_handle<> detail::NestedAwaiter::await_suspend(std::coroutine_handle<> outer) {
    Co::promise_type& inside = inner.handle_.promise();
    // Set before the inner body runs, since its own waits and its end go through this pointer.
    inside.sequence = promise->sequence;
    inside.continuation = outer;
    return inner.handle_;
}

std::coroutine_handle<> detail::FinalAwaiter::await_suspend(std::coroutine_handle<Co::promise_type> h) const noexcept {
    Co::promise_type& p = h.promise();
    if (p.continuation) {
        // A failed nested sequence does not hand back to its caller: the whole sequence ends.
        if (!p.sequence->failed) return p.continuation;
    } else {
        // Reached by the outermost body only, so a nested failure sets failed but not finished.
        p.sequence->finished = true;
    }
    return std::noop_coroutine();
}

void Co::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception just to learn its type; it goes no further than the
        // handlers below.
        throw;
    } catch (const std::exception& e) {
        spdlog::error("A timed sequence stopped on an exception: {}", e.what());
    } catch (...) {
        spdlog::error("A timed sequence stopped on an unknown exception");
    }
    sequence->failed = true;
}

}  // namespace rt
