#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/message_queue.h"

namespace vn {

// Worker threads for work that would stall a frame. A job runs on a worker and its result
// is handed to the main thread through a message queue, as done(result) at the queue's next
// flush; a done whose object has been freed by then is skipped. A job must touch nothing
// that the main thread uses meanwhile: it works on what it was given and gives a result.
class WorkerPool {
public:
    using Job = std::function<Variant()>;

    explicit WorkerPool(size_t thread_count = 1, MessageQueue& results = MessageQueue::main());
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Lets the jobs that are running finish; jobs that have not started never run.
    ~WorkerPool();

    void run(Job job, Callable done = {});
    // Drops the jobs that no worker has started; gives how many there were.
    size_t cancel_pending();
    // Blocks until every job given so far has finished and queued its result, or been dropped.
    void wait();

private:
    struct Task {
        Job job;
        Callable done;
    };

    void work();

    MessageQueue& results_;
    std::mutex mutex_;
    std::condition_variable work_available_;
    std::condition_variable all_done_;
    std::deque<Task> tasks_;
    size_t unfinished_ = 0;  // queued or running
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vn
