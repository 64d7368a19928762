#include "engine/core/task.h"

#include <atomic>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(TaskState) {
    c.method("is_done", &TaskState::is_done);
    c.method("is_suspended", &TaskState::is_suspended);
    c.method("cancel", &TaskState::cancel);
    c.signal("completed");
}

TaskState::~TaskState() { destroy_frame(); }

void TaskState::destroy_frame() {
    if (disconnect_wait_) std::exchange(disconnect_wait_, nullptr)();
    if (frame_ && !running_) std::exchange(frame_, nullptr).destroy();
}

void TaskState::cancel() {
    if (done_ || cancelled_) return;
    cancelled_ = true;
    destroy_frame();
}

void TaskState::resume(Array value) {
    if (done_ || cancelled_ || !frame_) return;
    Ref<TaskState> keep_alive(this);
    disconnect_wait_ = nullptr;
    if (owner_ != 0 && !ObjectDB::is_alive(owner_)) {
        cancel();
        return;
    }
    resume_value_ = std::move(value);
    running_ = true;
    frame_.resume();  // runs until the next wait or the end
    if (cancelled_) destroy_frame();  // cancelled from inside its own run
}

void TaskState::finish() {
    done_ = true;
    running_ = false;
    emit_signal("completed");
}

namespace {
std::atomic<uint64_t> next_wait_id{1};
}

void SignalAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> frame) {
    state_ = frame.promise().state;
    TaskState* state = state_;
    state->set_running(false);
    if (state->is_cancelled()) return;  // cancelled from inside its own run: never resumes

    // The connection holds the state, so a call suspended here lives until the signal
    // comes, its emitter is freed or the call is cancelled.
    const std::string name = "<wait " + std::to_string(next_wait_id.fetch_add(1)) + ">";
    Ref<TaskState> held(state);
    Callable resume = Callable::function(nullptr, name, [held](std::span<const Variant> args) {
        held->resume(Array(std::vector<Variant>(args.begin(), args.end())));
        return Variant();
    });
    const ObjectId emitter = emitter_->get_instance_id();
    emitter_->connect(signal_, std::move(resume), {}, CONNECT_ONESHOT);
    state->set_pending_wait([emitter, signal = signal_, identity = Callable(nullptr, name)] {
        if (Object* object = ObjectDB::get(emitter)) object->disconnect(signal, identity);
    });
}

Array SignalAwaiter::await_resume() {
    if (!state_) return Array();
    return state_->take_resume_value();
}

}  // namespace vn
