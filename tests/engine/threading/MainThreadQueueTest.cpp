/*
 * Checks how MainThreadQueue hands work to the main thread: Post stores a job, and a frame, or
 * OnInput called directly, drains what was stored. The tests pin down the order of jobs, the
 * thread they run on, and what becomes of jobs posted or left over during a drain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/threading/MainThreadQueue.h"

using namespace Engine;

TEST(MainThreadQueue, WorkFromManyThreadsRunsOnTheMainThreadDuringAFrame) {
    Runtime runtime;
    auto& queue = runtime.AddModule(std::make_unique<MainThreadQueue>());
    const auto mainThread = std::this_thread::get_id();
    constexpr int Threads = 8;
    constexpr int JobsPerThread = 200;

    int ran = 0;  // touched only by the main thread, so no lock
    bool allOnMainThread = true;
    std::vector<std::vector<int>> orderSeen(Threads);
    {
        // Leaving this block joins the jthreads, so all 8 * 200 = 1600 jobs are queued before the
        // checks below.
        std::vector<std::jthread> producers;
        for (int t = 0; t < Threads; ++t) {
            producers.emplace_back([&, t] {
                for (int i = 0; i < JobsPerThread; ++i) {
                    // t and i are captured by value because the job runs after the producer's loop
                    // has ended.
                    queue.Post([&, t, i] {
                        ++ran;
                        allOnMainThread &= std::this_thread::get_id() == mainThread;
                        orderSeen[t].push_back(i);
                    });
                }
            });
        }
    }
    EXPECT_EQ(ran, 0) << "nothing runs before a frame";
    EXPECT_EQ(queue.PendingCount(), static_cast<size_t>(Threads * JobsPerThread));

    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(ran, Threads * JobsPerThread);
    EXPECT_TRUE(allOnMainThread);
    for (const auto& seen : orderSeen) {
        ASSERT_EQ(seen.size(), static_cast<size_t>(JobsPerThread));
        for (int i = 0; i < JobsPerThread; ++i) EXPECT_EQ(seen[i], i) << "one producer's order";
    }
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    Runtime runtime;
    auto& queue = runtime.AddModule(std::make_unique<MainThreadQueue>());
    int generations = 0;
    // The job posts itself again. If a drain also took jobs added while it runs, the first
    // RunFrame would never return.
    std::function<void()> again = [&] {
        ++generations;
        queue.Post(again);
    };
    queue.Post(again);

    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(generations, 1);
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(generations, 2);
}

TEST(MainThreadQueue, AThrowingJobKeepsTheJobsBehindItForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { order.push_back(3); });
    queue.Post([&] { order.push_back(4); });

    // The throwing job is used up, not retried: 3 and 4 stay queued, ahead of the 5 posted
    // afterwards.
    EXPECT_THROW(queue.OnInput(), std::runtime_error);
    EXPECT_EQ(order, (std::vector<int>{1}));
    queue.Post([&] { order.push_back(5); });
    queue.OnInput();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 5}));
}

TEST(MainThreadQueue, EmptyWorkIsIgnored) {
    MainThreadQueue queue;
    queue.Post(nullptr);
    EXPECT_EQ(queue.PendingCount(), 0u);
    EXPECT_NO_THROW(queue.OnInput());
}
