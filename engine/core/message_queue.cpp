#include "engine/core/message_queue.h"

namespace vn {

MessageQueue& MessageQueue::main() {
    static MessageQueue queue;
    return queue;
}

void MessageQueue::push(Callable callable, std::vector<Variant> args) {
    std::lock_guard lock(mutex_);
    messages_.push_back(Message{std::move(callable), std::move(args)});
}

void MessageQueue::flush() {
    if (flushing_) return;  // a call that flushes from inside the queue changes nothing
    flushing_ = true;
    for (size_t i = 0;; ++i) {
        Message message;
        {
            std::lock_guard lock(mutex_);
            if (i >= messages_.size()) {
                messages_.clear();
                break;
            }
            message = std::move(messages_[i]);
        }
        if (message.callable.is_valid()) message.callable.call(message.args);
    }
    flushing_ = false;
}

size_t MessageQueue::pending() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

}  // namespace vn
