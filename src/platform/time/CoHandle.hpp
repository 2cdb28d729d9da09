#pragma once
// Handle to a running timed sequence; empty once it has finished or been stopped.
#include <memory>

namespace rt {

namespace detail {
struct Sequence;
}

class CoHandle {
public:
    CoHandle() = default;
    explicit CoHandle(std::weak_ptr<detail::Sequence> sequence) : sequence_(std::move(sequence)) {}

    bool running() const;
    explicit operator bool() const { return running(); }
    // Stops the sequence (no-op when it is not running).
    void Stop() const;
    void reset() { sequence_.reset(); }

    bool operator==(const CoHandle& other) const;

private:
    friend class SequenceScheduler;
    friend class Co;
    std::weak_ptr<detail::Sequence> sequence_;
};

}  // namespace rt
