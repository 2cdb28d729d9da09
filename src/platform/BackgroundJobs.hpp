#pragma once
// Threads of their own that take jobs in the order they were given, for work that must not hold
// up a frame (the render's WorkerPool is the other kind: parts of one job run side by side with
// the caller). The caller keeps the job's future and takes the result when it needs it (waiting
// only if the job is not done yet). Dropping it waits for the running jobs; jobs that have not
// started by then are dropped.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

class BackgroundJobs {
public:
    explicit BackgroundJobs(int threads);

    // Thread-safe.
    template <class Job>
    auto Run(Job job) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

private:
    void Post(std::function<void()> job);
    void Loop(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;  // last: they stop and join before the queue goes
};

}  // namespace rt
