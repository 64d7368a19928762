/*
 * Tests the object model through two small classes registered by name: reflected calls and
 * properties, signals, the deferred call queue and text formatting. The class tables bind names to
 * C++ members, and call(), set(), get() and Callable then reach those members by name. Signal
 * handlers mostly append to a Counter's log, so the order and number of deliveries can be compared
 * as a list of strings. Deferred connections share the one main MessageQueue with direct pushes,
 * so each test that queues work flushes it before ending.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"
#include "engine/core/print.h"

namespace vn {

class Counter : public Object {
    VN_CLASS(Counter, Object)

public:
    // Accumulates across calls, so each expected result in a test includes the earlier ones.
    int64_t add(int64_t amount, int64_t times) {
        total += amount * times;
        return total;
    }
    void record(std::string text) { log.push_back(text); }
    void record_two(std::string a, std::string b) { log.push_back(a + "+" + b); }
    double get_speed() const { return speed; }
    void set_speed(double value) { speed = value; }

    int64_t total = 0;
    double speed = 1.0;
    std::string label;
    std::vector<std::string> log;
};

// Adds nothing of its own, so whatever works by name on it must have been found through its
// parent.
class LoudCounter : public Counter {
    VN_CLASS(LoudCounter, Counter)
};

VN_CLASS_TABLE(Counter) {
    // The trailing list holds defaults for the last parameters: here times becomes 1 when left
    // out, while amount stays required.
    c.method("add", &Counter::add, {1});
    c.method("record", &Counter::record);
    c.method("record_two", &Counter::record_two);
    c.property("speed", &Counter::get_speed, &Counter::set_speed);
    // Bound straight to the field, without accessor methods, unlike "speed" above.
    c.property("label", &Counter::label);
    c.signal("changed", {"value"});
    c.signal("other");
}
VN_CLASS_TABLE(LoudCounter) {}

namespace {

// Collects printed lines for as long as it lives, so a test can limit the capture with a scope.
class CapturedLines {
public:
    CapturedLines() : capture_([this](std::string_view line) { lines.emplace_back(line); }) {}
    std::vector<std::string> lines;

private:
    // Declared after lines so that it is destroyed first; the callback writes into lines and must
    // not outlive it.
    PrintCapture capture_;
};

TEST(ClassRegistry, NamesParentsAndInstantiation) {
    LoudCounter loud;
    EXPECT_EQ(loud.get_class(), "LoudCounter");
    EXPECT_TRUE(loud.is_class("Counter"));
    EXPECT_TRUE(loud.is_class("Object"));
    EXPECT_FALSE(loud.is_class("Node"));
    const ClassInfo* info = ClassDB::find("LoudCounter");
    ASSERT_NE(info, nullptr);
    // instantiate() hands back a plain pointer that the caller has to delete.
    Object* made = info->instantiate();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->has_method("add"));
    delete made;
}

TEST(ClassRegistry, CallsByNameConvertArgumentsAndFillDefaults) {
    Counter counter;
    // 2.9 is cut to 2, and 2 * 3 gives 6; rounding up would have given 9.
    EXPECT_EQ(counter.call("add", 2.9, 3).to_int(), 6);  // 2.9 converts to the int parameter
    // Adds 4 * 1 to the 6 already there.
    EXPECT_EQ(counter.call("add", 4).to_int(), 10);       // times defaults to 1
    CapturedLines lines;
    EXPECT_TRUE(counter.call("missing").is_nil());
    // Too few arguments, and too many in the next call, both yield nil and print a line without
    // running the method, which is why total stays at 10.
    EXPECT_TRUE(counter.call("add").is_nil());
    EXPECT_TRUE(counter.call("add", 1, 2, 3).is_nil());
    EXPECT_EQ(counter.total, 10);
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[0], "Counter has no method 'missing'");
}

TEST(ClassRegistry, PropertiesByName) {
    LoudCounter counter;
    // The integer 2 is converted to the double that set_speed() takes.
    EXPECT_TRUE(counter.set("speed", 2));
    EXPECT_DOUBLE_EQ(counter.speed, 2.0);
    EXPECT_TRUE(counter.set("label", "x"));
    EXPECT_EQ(counter.get("label").to_string(), "x");
    EXPECT_FALSE(counter.set("nothing", 1));
    EXPECT_TRUE(counter.get("nothing").is_nil());
}

TEST(Signals, ConnectionsWithBindsOneShotAndRefusedDuplicates) {
    Counter emitter, target;
    EXPECT_EQ(emitter.connect("changed", Callable(&target, "record")), Error::Ok);
    // The signal is emitted without arguments, so both parameters of record_two come from the
    // bound array. One-shot means the second emission finds no connection.
    EXPECT_EQ(emitter.connect("other", Callable(&target, "record_two"), Array{"bound", "b2"},
                              CONNECT_ONESHOT),
              Error::Ok);
    {
        CapturedLines lines;
        // The same target and method on the same signal count as a duplicate. The refusal leaves
        // the first connection in place, so "one" is logged once.
        EXPECT_EQ(emitter.connect("changed", Callable(&target, "record")), Error::AlreadyExists);
        EXPECT_EQ(emitter.connect("nope", Callable(&target, "record")), Error::DoesNotExist);
        EXPECT_EQ(lines.lines.size(), 2u);
    }
    EXPECT_TRUE(emitter.is_connected("changed", Callable(&target, "record")));
    emitter.emit_signal("changed", "one");
    emitter.emit_signal("other");
    emitter.emit_signal("other");
    EXPECT_EQ(target.log, (std::vector<std::string>{"one", "bound+b2"}));
    EXPECT_FALSE(emitter.is_connected("other", Callable(&target, "record_two")));
    emitter.disconnect("changed", Callable(&target, "record"));
    emitter.emit_signal("changed", "two");
    EXPECT_EQ(target.log.size(), 2u);
}

// The first handler changes the connection list while it is being walked. An added connection
// waits for the next emission, but a removed one is skipped at once.
TEST(Signals, EmissionCallsOnlyTheConnectionsPresentWhenItBegan) {
    Counter emitter, late, removed;
    std::vector<std::string> order;
    emitter.connect("changed", Callable::function(&emitter, "first", [&](std::span<const Variant>) {
        order.push_back("first");
        emitter.connect("changed", Callable(&late, "record"));
        emitter.disconnect("changed", Callable(&removed, "record"));
        return Variant();
    }));
    emitter.connect("changed", Callable(&removed, "record"));
    emitter.emit_signal("changed", "x");
    EXPECT_EQ(order.size(), 1u);
    EXPECT_TRUE(late.log.empty());     // connected during the emission
    EXPECT_TRUE(removed.log.empty());  // disconnected before it was reached
    // What remains is "first" and the connection to late.
    EXPECT_EQ(emitter.get_signal_connection_list("changed").size(), 2u);
}

TEST(Signals, FreedTargetsAreSkippedAndDropped) {
    Counter emitter;
    auto* target = new Counter();
    emitter.connect("changed", Callable(target, "record"));
    // Nothing disconnects the target by hand; the emission must notice that it is gone and not
    // call it.
    delete target;
    emitter.emit_signal("changed", "x");
    EXPECT_TRUE(emitter.get_signal_connection_list("changed").empty());
}

TEST(Signals, DeferredConnectionsRunWhenTheQueueIsFlushed) {
    Counter emitter, target;
    emitter.connect("changed", Callable(&target, "record"), {}, CONNECT_DEFERRED);
    emitter.emit_signal("changed", "later");
    EXPECT_TRUE(target.log.empty());
    // The emission only queues the call, together with its argument, and flush() is what runs it.
    MessageQueue::main().flush();
    EXPECT_EQ(target.log, std::vector<std::string>{"later"});
}

TEST(MessageQueue, RunsInOrderIncludingCallsQueuedWhileRunningAndSkipsFreedTargets) {
    Counter a;
    auto* freed = new Counter();
    MessageQueue& queue = MessageQueue::main();
    queue.push(Callable(&a, "record"), {"1"});
    // "chain" queues "4" while the flush is running. It lands behind "3", which was already
    // waiting, and is still run by the same flush.
    queue.push(Callable::function(&a, "chain", [&](std::span<const Variant>) {
        a.record("2");
        queue.push(Callable(&a, "record"), {"4"});
        return Variant();
    }));
    queue.push(Callable(freed, "record"), {"never"});
    queue.push(Callable(&a, "record"), {"3"});
    // The call is already queued when its target dies, so flush() has to drop it rather than
    // follow the pointer.
    delete freed;
    queue.flush();
    EXPECT_EQ(a.log, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(Format, SubstitutesPlaceholders) {
    EXPECT_EQ(format("Changing BGM to %s", "title"), "Changing BGM to title");
    // %d cuts 7.9 to 7, then pads it to two digits.
    EXPECT_EQ(format("%02d:%02d", 3, 7.9), "03:07");
    EXPECT_EQ(format("%s%% of %s", 50, Array{1, 2}), "50% of [1, 2]");
    EXPECT_EQ(format("%.2f", 1.0 / 3), "0.33");
    // A placeholder without an argument stays in the text as written.
    EXPECT_EQ(format("missing %s and %s", 1), "missing 1 and %s");
}

}  // namespace
}  // namespace vn
