/*
 * Checks that jobs run on worker threads while their results are delivered on the thread that
 * flushes the message queue. A job's return value goes into the queue as a call to its receiver,
 * so the tests wait for the pool first and flush afterwards. They also cover a receiver freed in
 * between, jobs cancelled before they start and a job that throws.
 */
#include "engine/os/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/class_builder.h"
#include "engine/core/print.h"

namespace vn {
namespace {

// Records each result together with the thread that delivered it. It needs no lock because
// delivery happens inside flush, on the test's own thread.
class Receiver : public Object {
    VN_CLASS(Receiver, Object)

public:
    void take(const Variant& value) {
        results.push_back(value);
        threads.push_back(std::this_thread::get_id());
    }

    std::vector<Variant> results;
    std::vector<std::thread::id> threads;
};

}  // namespace

VN_CLASS_TABLE(Receiver) {
    // The callables name their method by the text "take", which this entry binds to the member
    // function.
    c.method("take", &Receiver::take);
}

namespace {

TEST(WorkerPool, RunsJobsOnWorkersAndHandsTheResultsToTheThreadThatFlushes) {
    MessageQueue queue;
    Receiver receiver;
    // Sized up front so that each job writes its own element and the vector never reallocates
    // under a running worker.
    std::vector<std::thread::id> job_threads(3);
    {
        WorkerPool pool(2, queue);
        for (int i = 0; i < 3; ++i) {
            pool.run(
                [i, &job_threads] {
                    job_threads[i] = std::this_thread::get_id();
                    return Variant(i * 10);
                },
                Callable(&receiver, "take"));
        }
        pool.wait();
        EXPECT_TRUE(receiver.results.empty());  // nothing arrives before the flush
        EXPECT_EQ(queue.pending(), 3u);
        queue.flush();
    }
    ASSERT_EQ(receiver.results.size(), 3u);
    std::vector<int64_t> values;
    for (const Variant& result : receiver.results) values.push_back(result.as_int());
    // Two workers may finish in any order, so the values are sorted before they are compared.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int64_t>{0, 10, 20}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(job_threads[i], std::this_thread::get_id());
        EXPECT_EQ(receiver.threads[i], std::this_thread::get_id());
    }
}

TEST(WorkerPool, SkipsTheResultOfAReceiverFreedMeanwhile) {
    MessageQueue queue;
    WorkerPool pool(1, queue);
    auto receiver = std::make_unique<Receiver>();
    pool.run([] { return Variant(1); }, Callable(receiver.get(), "take"));
    pool.wait();
    // Freed after the result was queued but before it is delivered, which is the gap this test is
    // about.
    receiver.reset();
    queue.flush();  // would reach freed memory if the call were made
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(WorkerPool, DropsJobsThatHaveNotStarted) {
    MessageQueue queue;
    Receiver receiver;
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    WorkerPool pool(1, queue);
    pool.run(
        [&started, released] {
            started.set_value();
            released.wait();
            return Variant("first");
        },
        Callable(&receiver, "take"));
    pool.run([] { return Variant("second"); }, Callable(&receiver, "take"));
    pool.run([] { return Variant("third"); }, Callable(&receiver, "take"));
    // Until the single worker is inside the first job, that job could still be cancelled and the
    // count would be 3 instead of 2.
    started.get_future().wait();
    EXPECT_EQ(pool.cancel_pending(), 2u);
    // Has to come before the wait, since the first job blocks until it is released.
    release.set_value();
    pool.wait();
    queue.flush();
    EXPECT_EQ(receiver.results, std::vector<Variant>{Variant("first")});
}

TEST(WorkerPool, AJobThatThrowsHandsBackNil) {
    MessageQueue queue;
    Receiver receiver;
    std::vector<std::string> printed;
    PrintCapture capture([&printed](std::string_view line) { printed.emplace_back(line); });
    WorkerPool pool(1, queue);
    pool.run([]() -> Variant { throw std::runtime_error("out of memory"); },
             Callable(&receiver, "take"));
    pool.wait();
    queue.flush();
    // The receiver is still called once, with an empty Variant, so code that waits for an answer
    // gets one.
    EXPECT_EQ(receiver.results, std::vector<Variant>{Variant()});
    EXPECT_EQ(printed, std::vector<std::string>{"A worker job failed: out of memory"});
}

}  // namespace
}  // namespace vn
