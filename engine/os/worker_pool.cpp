/*
 * Runs jobs on a fixed set of threads that take tasks from one shared queue, oldest first. One
 * mutex guards the queue, the count of unfinished tasks and the stop flag. One condition wakes
 * workers for new tasks or the stop, the other wakes those who wait for the count to reach zero.
 */
#include "engine/os/worker_pool.h"

#include <exception>

#include "engine/core/print.h"

namespace vn {

namespace {

// A job that throws hands back nil, so that whoever waits for its result still gets one.
Variant run_guarded(const WorkerPool::Job& job) {
    // An exception that left the thread's function would end the whole process through
    // std::terminate.
    try {
        return job();
    } catch (const std::exception& error) {
        print_line("A worker job failed: %s", error.what());
    } catch (...) {
        print_line("A worker job failed");
    }
    return {};
}

}  // namespace

// The pool keeps a reference to results, so that queue must outlive it.
WorkerPool::WorkerPool(size_t thread_count, MessageQueue& results) : results_(results) {
    if (thread_count == 0) thread_count = 1;
    threads_.reserve(thread_count);
    for (size_t i = 0; i < thread_count; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    cancel_pending();
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a worker about to sleep can't miss it.
        stopping_ = true;
    }
    work_available_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::run(Job job, Callable done) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(Task{std::move(job), std::move(done)});
        ++unfinished_;
    }
    work_available_.notify_one();
}

size_t WorkerPool::cancel_pending() {
    size_t dropped = 0;
    {
        std::lock_guard lock(mutex_);
        dropped = tasks_.size();
        // Running jobs stay counted: with 2 running and 3 queued, the count goes from 5 to 2.
        unfinished_ -= dropped;
        tasks_.clear();
    }
    all_done_.notify_all();
    return dropped;
}

// Returns at once when nothing is unfinished. A job must not call this on its own pool, because it
// counts as unfinished itself and would wait forever.
void WorkerPool::wait() {
    std::unique_lock lock(mutex_);
    all_done_.wait(lock, [this] { return unfinished_ == 0; });
}

void WorkerPool::work() {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            work_available_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs without the lock, so other workers and run() go on meanwhile.
        Variant result = run_guarded(task.job);
        // Queued before the count goes down, so that wait() returns only once the result is in the
        // queue.
        if (!task.done.is_null()) results_.push(std::move(task.done), {std::move(result)});
        {
            std::lock_guard lock(mutex_);
            --unfinished_;
        }
        all_done_.notify_all();
    }
}

}  // namespace vn
