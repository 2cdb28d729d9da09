#include "platform/render/WorkerPool.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace rt {

namespace {
// Twelve threads drew the stage frame a third faster than eight; fifteen, all of a 15-core
// machine, no faster than twelve.
constexpr int kMaxHelpers = 11;
constexpr int kCaller = -1;
// A helper done with a job watches this long for the next before it sleeps: a frame's jobs come
// close behind each other, and waking a sleeping thread costs more than the gap between them.
constexpr std::chrono::microseconds kWatch{200};
}  // namespace

double WorkerPool::ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

WorkerPool::WorkerPool(int helpers) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this, i] { Serve(i); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMaxHelpers));
    return pool;
}

void WorkerPool::Run(int parts, const std::function<void(int)>& part, int threads) {
    std::lock_guard job(jobLock_);
    const int helping = std::clamp(std::min(threads, parts) - 1, 0, static_cast<int>(helpers_.size()));
    {
        std::lock_guard hold(lock_);
        part_ = &part;
        parts_ = parts;
        next_ = 0;
        helping_ = helping;
        ++job_;
    }
    if (helping > 0) wake_.notify_all();
    TakeParts(kCaller);
    // Every part is taken; wait only for those still running, not for helpers yet to wake
    // (on a busy machine they may wake late, and find nothing left).
    std::unique_lock hold(lock_);
    done_.wait(hold, [this] { return running_ == 0; });
    parts_ = 0;
    part_ = nullptr;
}

// Takes the next part not yet taken until none is left.
void WorkerPool::TakeParts(int helper) {
    for (;;) {
        int i;
        const std::function<void(int)>* part;
        {
            std::lock_guard hold(lock_);
            if (next_ >= parts_ || helper >= helping_) return;
            i = next_++;
            part = part_;
            ++running_;
        }
        (*part)(i);
        std::lock_guard hold(lock_);
        if (--running_ == 0) done_.notify_all();
    }
}

void WorkerPool::Serve(int helper) {
    std::uint64_t seen = 0;
    for (;;) {
        const auto until = std::chrono::steady_clock::now() + kWatch;
        while (job_.load(std::memory_order_relaxed) == seen && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        {
            std::unique_lock hold(lock_);
            wake_.wait(hold, [&] { return stopping_ || (job_ != seen && helper < helping_); });
            if (stopping_) return;
            seen = job_;
        }
        TakeParts(helper);
    }
}

}  // namespace rt
