/*
 * Pins down when and in what order the shared main queue runs its tasks: work posted from another
 * thread waits for Drain(), runs in posting order, and is counted in Drain()'s result. The queue
 * outlives a test, so each test drains it first; tasks left by an earlier one would upset the
 * counts.
 */
#include "platform/MainQueue.hpp"

#include "platform/scene/Journal.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

TEST(MainQueue, RunsTasksFromOtherThreadsInOrderOnDrain) {
    auto& queue = rt::MainQueue::Instance();
    queue.Drain();
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) queue.Post([&seen, i] { seen.push_back(i); });
    });
    // Once joined, the worker has made all three posts, so the empty list shows that posting alone
    // runs nothing.
    worker.join();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(queue.Drain(), 3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(MainQueue, TaskPostedDuringDrainWaitsForNextDrain) {
    auto& queue = rt::MainQueue::Instance();
    queue.Drain();
    int runs = 0;
    queue.Post([&] { ++runs; queue.Post([&] { ++runs; }); });
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(runs, 2);
}

TEST(MainQueue, ATaskThatThrowsIsLoggedAndTheRestOfTheBatchStillRuns) {
    auto& queue = rt::MainQueue::Instance();
    queue.Drain();
    std::vector<int> seen;
    queue.Post([&] { seen.push_back(0); });
    queue.Post([] { throw std::runtime_error("reply unreadable"); });
    // An int has no what() to log, hence the separate "unknown error" message; both throwing tasks
    // still count towards the 4.
    queue.Post([] { throw 7; });
    queue.Post([&] { seen.push_back(3); });
    testing_rt::CapturedLog log;
    EXPECT_EQ(queue.Drain(), 4);
    EXPECT_EQ(seen, (std::vector<int>{0, 3}));
    EXPECT_NE(log.text().find("[error] main-loop task failed: reply unreadable"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("[error] main-loop task failed with an unknown error"), std::string::npos) << log.text();
}
