/*
 * Covers coroutine tasks that wait for signals or for other tasks. A task runs in its caller until
 * its first real wait; emitting the signal then resumes it inside emit_signal(), so no frame loop
 * is needed here. Each wait is a connection on the emitter, which is how the tests can see it
 * appear and vanish. Cancelling the task or freeing the object whose method it is ends the wait,
 * and a shared string log shows how far each body ran.
 */
#include "engine/core/task.h"

#include <gtest/gtest.h>

#include "engine/core/class_builder.h"

namespace vn {
namespace {

class Emitter : public Object {
    VN_CLASS(Emitter, Object)
};

class Worker : public Object {
    VN_CLASS(Worker, Object)

public:
    // Points to a vector in the test and must be set before wait_twice(), which uses it without a
    // check.
    std::vector<std::string>* log = nullptr;

    // Each co_await takes one emission, so the body needs two pings to finish. The awaited value
    // is the array of signal arguments.
    Task wait_twice(Emitter* emitter, std::string tag) {
        log->push_back(tag + " start");
        Array first = co_await signal(emitter, "ping");
        log->push_back(tag + " got " + first.get(0).to_string());
        co_await signal(emitter, "ping");
        log->push_back(tag + " end");
    }
};

}  // namespace

VN_CLASS_TABLE(Emitter) { c.signal("ping", {"value"}); }
VN_CLASS_TABLE(Worker) {}

namespace {

// Never waits, so it is already complete when the caller gets the task back.
Task immediate(int* counter) {
    ++*counter;
    co_return;
}

// Resumed by the end of the inner task, not by the signal directly.
Task outer(Emitter* emitter, std::vector<std::string>* log, Worker* worker) {
    co_await worker->wait_twice(emitter, "inner");
    log->push_back("outer resumed");
}

TEST(Task, RunsEagerlyAndReportsWhetherItSuspended) {
    int counter = 0;
    Task done = immediate(&counter);
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(done.suspended());
    EXPECT_TRUE(done.done());

    Emitter emitter;
    Worker worker;
    std::vector<std::string> log;
    worker.log = &log;
    Task waiting = worker.wait_twice(&emitter, "a");
    EXPECT_TRUE(waiting.suspended());
    EXPECT_EQ(log, std::vector<std::string>{"a start"});
}

TEST(Task, WaitersResumeInTheOrderTheyBeganToWaitWithTheSignalArguments) {
    Emitter emitter;
    Worker worker;
    std::vector<std::string> log;
    worker.log = &log;
    // The returned Task is dropped at once; this does not cancel the wait, unlike cancel().
    worker.wait_twice(&emitter, "a");  // the task lives on through its wait
    worker.wait_twice(&emitter, "b");
    emitter.emit_signal("ping", 7);
    // The second wait of each task began during the first emission, yet that emission did not
    // satisfy it: "a end" and "b end" come only with this ping.
    emitter.emit_signal("ping", 8);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "a got 7", "b got 7", "a end",
                                             "b end"}));
}

TEST(Task, AwaitingATaskResumesWhenItCompletes) {
    Emitter emitter;
    Worker worker;
    std::vector<std::string> log;
    worker.log = &log;
    Task task = outer(&emitter, &log, &worker);
    // This ping only carries the inner task to its second wait, so the outer one stays suspended.
    emitter.emit_signal("ping", 1);
    EXPECT_TRUE(task.suspended());
    emitter.emit_signal("ping", 2);
    EXPECT_TRUE(task.done());
    EXPECT_EQ(log.back(), "outer resumed");
}

TEST(Task, ACancelledTaskNeverResumesAndItsWaitIsDisconnected) {
    Emitter emitter;
    Worker worker;
    std::vector<std::string> log;
    worker.log = &log;
    Task task = worker.wait_twice(&emitter, "a");
    EXPECT_EQ(emitter.get_signal_connection_list("ping").size(), 1u);
    // Cancelling removes the connection right away, without waiting for another emission.
    task.cancel();
    EXPECT_TRUE(emitter.get_signal_connection_list("ping").empty());
    emitter.emit_signal("ping", 1);
    EXPECT_EQ(log, std::vector<std::string>{"a start"});
}

TEST(Task, ATaskWhoseOwnerIsFreedNeverResumes) {
    Emitter emitter;
    std::vector<std::string> log;
    auto* worker = new Worker();
    worker->log = &log;
    worker->wait_twice(&emitter, "a");
    // The body would write through this object's log pointer, so resuming after this point would
    // use freed memory.
    delete worker;
    emitter.emit_signal("ping", 1);
    EXPECT_EQ(log, std::vector<std::string>{"a start"});
}

TEST(Task, SuspendedFramesAreReleasedWithTheirEmitter) {
    // Taken before the emitter and worker exist, so the count returns to this value only if both,
    // and any object still held by the unfinished wait, are gone.
    const size_t before = ObjectDB::live_count();
    {
        Emitter emitter;
        Worker worker;
        std::vector<std::string> log;
        worker.log = &log;
        worker.wait_twice(&emitter, "a");
        EXPECT_GT(ObjectDB::live_count(), before);
    }
    EXPECT_EQ(ObjectDB::live_count(), before);
}

}  // namespace
}  // namespace vn
