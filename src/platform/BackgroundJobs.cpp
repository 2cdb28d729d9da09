/*
 * Runs posted jobs on a fixed set of threads that share one locked queue, each taking the oldest
 * job and running it with the lock released, so a long job blocks neither Post nor the other
 * threads.
 */
#include "platform/BackgroundJobs.hpp"

namespace rt {

BackgroundJobs::BackgroundJobs(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](std::stop_token stop) { Loop(stop); });
}

void BackgroundJobs::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
}

void BackgroundJobs::Loop(std::stop_token stop) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // The wait also succeeds when a job is queued after a stop request, so the second test
            // is what leaves waiting jobs unstarted.
            if (!ready_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();  // a packaged task keeps its own exception for whoever takes the result
    }
}

}  // namespace rt
