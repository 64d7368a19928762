#pragma once

#include <coroutine>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/core/ref_counted.h"
#include "engine/core/variant_traits.h"

namespace vn {

// The shared state of one suspended call: whether it has completed or was cancelled, the
// frame of the coroutine, and the wait it is suspended on. It emits "completed" when the
// call returns. A call whose owner (the object whose method it is) has been freed is never
// resumed.
class TaskState : public RefCounted {
    VN_CLASS(TaskState, RefCounted)

public:
    TaskState() = default;
    ~TaskState() override;

    bool is_done() const { return done_; }
    bool is_cancelled() const { return cancelled_; }
    bool is_suspended() const { return !done_ && !cancelled_; }
    // Abandons the call: its wait is disconnected and it never resumes.
    void cancel();

    // Used by the awaitables.
    void set_frame(std::coroutine_handle<> frame) { frame_ = frame; }
    void set_owner(ObjectId owner) { owner_ = owner; }
    void set_pending_wait(std::function<void()> disconnect) { disconnect_wait_ = std::move(disconnect); }
    void set_running(bool running) { running_ = running; }
    void resume(Array value);
    Array take_resume_value() { return std::exchange(resume_value_, Array()); }
    void finish();  // called at the end of the coroutine

private:
    void destroy_frame();

    std::coroutine_handle<> frame_;
    ObjectId owner_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
    bool running_ = false;
    std::function<void()> disconnect_wait_;
    Array resume_value_;
};

// A call that may suspend: a coroutine that runs at once up to its first wait, so the
// caller can tell from suspended() whether it has paused. Waits are co_await on a signal
// (vn::signal), on another Task, or on the scene tree's time and frames.
class Task {
public:
    struct promise_type {
        // Not owned: the Task handles and the pending wait own the state, and the state owns
        // this frame.
        TaskState* state = new TaskState();

        promise_type() = default;
        // A member function that is a coroutine is owned by its object.
        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&...) {
            if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) {
                state->set_owner(self.get_instance_id());
            }
        }

        Task get_return_object() {
            state->set_frame(std::coroutine_handle<promise_type>::from_promise(*this));
            state->set_running(true);  // it starts at once
            return Task(Ref<TaskState>(state));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> frame) noexcept {
                    // The frame stays until its state is released; completion wakes the waiters.
                    Ref<TaskState> state(frame.promise().state);
                    state->finish();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Task() = default;
    explicit Task(Ref<TaskState> state) : state_(std::move(state)) {}

    bool suspended() const { return state_ && state_->is_suspended(); }
    bool done() const { return !state_ || state_->is_done(); }
    void cancel() {
        if (state_) state_->cancel();
    }
    const Ref<TaskState>& state() const { return state_; }

    // co_await task: resumes when the task completes (at once when it already has).
    auto operator co_await() const;

private:
    Ref<TaskState> state_;
};

// co_await signal(object, "name"): resumes with the signal's arguments when it is emitted.
// Waiters on one signal resume in the order in which they began to wait.
class SignalAwaiter {
public:
    SignalAwaiter(Object* emitter, std::string_view signal) : emitter_(emitter), signal_(signal) {}
    bool await_ready() const noexcept { return emitter_ == nullptr; }
    void await_suspend(std::coroutine_handle<Task::promise_type> frame);
    Array await_resume();

private:
    Object* emitter_;
    std::string signal_;
    TaskState* state_ = nullptr;
};

inline SignalAwaiter signal(Object* emitter, std::string_view name) { return {emitter, name}; }

inline auto Task::operator co_await() const {
    struct TaskAwaiter : SignalAwaiter {
        bool ready;
        TaskAwaiter(TaskState* state, bool done) : SignalAwaiter(state, "completed"), ready(done) {}
        bool await_ready() const noexcept { return ready; }
    };
    return TaskAwaiter(state_.get(), done());
}

template <>
struct VariantTraits<Task> {
    static Variant to(const Task& task) { return task.state(); }
    static Task from(const Variant& v) { return Task(Ref<TaskState>::from_variant(v)); }
};

}  // namespace vn
