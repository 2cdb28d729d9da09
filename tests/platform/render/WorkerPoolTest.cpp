// The worker pool the software rasterizer draws its bands on: every part of a job runs once,
// on no more threads than asked, job after job, and a pool ends without leaving threads behind.
#include "platform/render/WorkerPool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using rt::WorkerPool;

TEST(WorkerPool, EveryPartRunsOnceOnAtMostTheThreadsAsked) {
    WorkerPool pool(4);
    ASSERT_EQ(pool.threads(), 5);
    struct Case {
        int parts, threads;
    };
    for (const Case c : {Case{1, 5}, Case{17, 5}, Case{17, 2}, Case{3, 1}, Case{40, 9}, Case{0, 5}}) {
        for (int job = 0; job < 50; ++job) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.parts));
            std::mutex lock;
            std::set<std::thread::id> threads;
            pool.Run(
                c.parts,
                [&](int i) {
                    runs[static_cast<std::size_t>(i)]++;
                    std::lock_guard hold(lock);
                    threads.insert(std::this_thread::get_id());
                },
                c.threads);
            for (int i = 0; i < c.parts; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1) << c.parts << " parts";
            ASSERT_LE(static_cast<int>(threads.size()), std::min(c.threads, pool.threads()));
        }
    }
}

TEST(WorkerPool, APoolWithoutHelpersRunsOnTheCaller) {
    WorkerPool pool(0);
    const auto caller = std::this_thread::get_id();
    int runs = 0;
    pool.Run(5, [&](int) { runs += std::this_thread::get_id() == caller; }, 8);
    EXPECT_EQ(runs, 5);
}

TEST(WorkerPool, PoolsStartAndEndOverAndOver) {
    // Each pool joins its threads on the way out, whether or not it ran a job.
    for (int i = 0; i < 20; ++i) {
        WorkerPool pool(3);
        std::atomic<int> sum = 0;
        if (i % 2) pool.Run(10, [&](int part) { sum += part; }, 4);
        EXPECT_EQ(sum, i % 2 ? 45 : 0);
    }
}

}  // namespace
