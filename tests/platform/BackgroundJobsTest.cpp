// Jobs run off the calling thread and hand back their result, or their failure, through the
// future; dropping a busy pool waits for the job it runs.
#include "platform/BackgroundJobs.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(BackgroundJobs, JobsRunOffTheCallersThreadAndHandBackResultsAndFailures) {
    rt::BackgroundJobs pool(2);
    std::vector<std::future<std::thread::id>> ids;
    for (int i = 0; i < 8; ++i) ids.push_back(pool.Run([] { return std::this_thread::get_id(); }));
    for (auto& id : ids) EXPECT_NE(id.get(), std::this_thread::get_id());
    auto failing = pool.Run([]() -> int { throw std::runtime_error("broken clip"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(pool.Run([] { return 42; }).get(), 42) << "a failed job does not stop the pool";
}

TEST(BackgroundJobs, DroppingABusyPoolWaitsForTheRunningJob) {
    std::atomic<int> ran = 0;
    std::promise<void> started;
    std::promise<void> release;
    {
        rt::BackgroundJobs pool(1);
        auto running = pool.Run([&] {
            started.set_value();
            release.get_future().wait();
            ++ran;
        });
        started.get_future().wait();
        std::jthread opener([&] { release.set_value(); });
    }
    EXPECT_EQ(ran, 1) << "the job was cut off or left running after the pool went";
}

}  // namespace
