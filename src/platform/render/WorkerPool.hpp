#pragma once
// Threads started once and kept, which run the parts of one job side by side with the thread
// that asks: the software rasterizer's bands every frame, without starting threads per frame.
// One job runs at a time; a part must not start another job on the same pool.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

class WorkerPool {
public:
    // `helpers` threads besides the calling one.
    explicit WorkerPool(int helpers);
    // Wakes the helpers and waits for them to end.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The program's pool, with a helper for each core beyond the first (at most 11).
    static WorkerPool& Shared();

    // The processor seconds the calling thread has used: a part's own work, whatever else the
    // machine is doing.
    static double ThreadSeconds();

    // Threads that take part in a job, the caller included.
    int threads() const { return static_cast<int>(helpers_.size()) + 1; }

    // Runs part(0) .. part(parts - 1) on at most `threads` threads (the caller one of them) and
    // returns when every part is done. Which thread runs a part is left to chance.
    void Run(int parts, const std::function<void(int)>& part, int threads);


private:
    void Serve(int helper);
    // `helper` is the helper's number, or negative for the calling thread.
    void TakeParts(int helper);

    std::mutex jobLock_;  // one job at a time
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* part_ = nullptr;
    int parts_ = 0;
    int next_ = 0;
    int helping_ = 0;  // helpers the job may use
    int running_ = 0;  // parts taken and not yet done
    std::atomic<std::uint64_t> job_ = 0;  // changed under lock_, watched without it
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace rt
