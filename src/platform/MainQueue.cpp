/*
 * Collects tasks from any thread under a lock and runs them in batches on the thread that calls
 * Drain.
 */
#include "platform/MainQueue.hpp"

#include <spdlog/spdlog.h>

#include <exception>

namespace rt {

MainQueue& MainQueue::Instance() {
    static MainQueue queue;
    return queue;
}

void MainQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

int MainQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch leaves the lock free while tasks run; a task that posts would
        // otherwise deadlock on the mutex.
        ready.swap(tasks_);
    }
    for (auto& task : ready) Run(task);  // a task may post again; that waits for the next drain
    return static_cast<int>(ready.size());
}

// Catching here keeps one failing task from ending the batch; it still counts in Drain's result.
void MainQueue::Run(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& e) {
        spdlog::error("main-loop task failed: {}", e.what());
    } catch (...) {
        spdlog::error("main-loop task failed with an unknown error");
    }
}

}  // namespace rt
