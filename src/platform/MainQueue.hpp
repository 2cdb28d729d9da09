#pragma once
// Work handed to the main loop from other threads (HTTP replies, SDK callbacks). The frame drains
// it first, so callbacks always run on the main thread, between frames of game code.
#include <functional>
#include <mutex>
#include <vector>

namespace rt {

class MainQueue {
public:
    static MainQueue& Instance();

    // Thread-safe.
    void Post(std::function<void()> task);
    // Main thread only: runs every task posted so far, in posting order. A task that throws is
    // logged and the others still run. Returns how many ran.
    int Drain();

private:
    static void Run(const std::function<void()>& task);

    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace rt
