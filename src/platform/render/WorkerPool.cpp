#include "platform/render/WorkerPool.hpp"

#include <algorithm>

namespace rt {

namespace {
constexpr int kMaxHelpers = 7;
}  // namespace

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
        busy_ = helping;
        ++job_;
    }
    if (helping > 0) wake_.notify_all();
    TakeParts();
    std::unique_lock hold(lock_);
    done_.wait(hold, [this] { return busy_ == 0; });
    part_ = nullptr;
}

// Takes the next part not yet taken until none is left.
void WorkerPool::TakeParts() {
    for (;;) {
        int i;
        const std::function<void(int)>* part;
        {
            std::lock_guard hold(lock_);
            if (next_ >= parts_) return;
            i = next_++;
            part = part_;
        }
        (*part)(i);
    }
}

void WorkerPool::Serve(int helper) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock hold(lock_);
            wake_.wait(hold, [&] { return stopping_ || (job_ != seen && helper < helping_); });
            if (stopping_) return;
            seen = job_;
        }
        TakeParts();
        std::lock_guard hold(lock_);
        if (--busy_ == 0) done_.notify_one();
    }
}

}  // namespace rt
