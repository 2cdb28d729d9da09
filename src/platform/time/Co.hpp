#pragma once
// Return type of a timed sequence (a C++20 coroutine). Created suspended; StartCoroutine runs it
// until its first wait. Inside one, `co_await` a wait from Waits.hpp, another sequence's handle, or a
// nested sequence (`co_await Fade(...)`), which starts inline and is waited for.
#include "platform/time/CoHandle.hpp"
#include "platform/time/Waits.hpp"

#include <coroutine>
#include <memory>
#include <utility>

namespace rt {

namespace detail {
struct Sequence;
enum class WaitKind { None, Frame, GameTime, RealTime, EndOfFrame, FixedStep, OtherSequence };
struct NestedAwaiter;
}  // namespace detail

class Co {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Co() = default;
    Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Co& operator=(Co&& other) noexcept;
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co();

    bool done() const { return !handle_ || handle_.done(); }

private:
    friend class SequenceScheduler;
    friend struct detail::NestedAwaiter;
    explicit Co(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {

// Suspends the sequence on a wait of the given kind.
struct WaitAwaiter {
    Co::promise_type* promise;
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Waits until another sequence has finished or been stopped.
struct HandleAwaiter {
    Co::promise_type* promise;
    std::weak_ptr<Sequence> target;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Runs a nested sequence inline; the outer one continues when it returns.
struct NestedAwaiter {
    Co::promise_type* promise;
    Co inner;
    bool await_ready() const noexcept { return inner.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> outer);
    void await_resume() const noexcept {}
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Co::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

struct Co::promise_type {
    detail::Sequence* sequence = nullptr;
    std::coroutine_handle<> continuation;  // the outer sequence, when nested

    Co get_return_object() { return Co(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    detail::FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();

    detail::WaitAwaiter await_transform(WaitForSeconds w) { return {this, detail::WaitKind::GameTime, w.seconds}; }
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime w) {
        return {this, detail::WaitKind::RealTime, w.seconds};
    }
    detail::WaitAwaiter await_transform(NextFrame) { return {this, detail::WaitKind::Frame, 0.0}; }
    detail::WaitAwaiter await_transform(WaitForEndOfFrame) { return {this, detail::WaitKind::EndOfFrame, 0.0}; }
    detail::WaitAwaiter await_transform(WaitForFixedUpdate) { return {this, detail::WaitKind::FixedStep, 0.0}; }
    detail::HandleAwaiter await_transform(const CoHandle& h) { return {this, h.sequence_}; }
    detail::NestedAwaiter await_transform(Co&& inner) { return {this, std::move(inner)}; }
};

}  // namespace rt
