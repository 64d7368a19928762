#pragma once

#include <mutex>
#include <vector>

#include "engine/core/callable.h"

namespace vn {

// The end-of-frame queue of deferred calls. Calls run in the order queued, including calls
// queued while the queue runs; a call whose target has been freed is skipped. Other threads
// may queue calls (a worker hands its result back this way); only the main thread flushes.
class MessageQueue {
public:
    static MessageQueue& main();

    void push(Callable callable, std::vector<Variant> args = {});
    void flush();
    size_t pending() const;

private:
    struct Message {
        Callable callable;
        std::vector<Variant> args;
    };

    mutable std::mutex mutex_;
    std::vector<Message> messages_;
    bool flushing_ = false;
};

}  // namespace vn
