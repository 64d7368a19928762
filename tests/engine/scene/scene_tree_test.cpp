/*
 * Drives a SceneTree by hand, with step() as the clock, and checks the order in which it runs
 * queued calls, node processing, input, waiting coroutines and scene changes. Marker nodes append
 * "name:event" to one log owned by the fixture, so a single comparison covers both what ran and in
 * which order. Work that is deferred shows up in the log only after the next step(), which is why
 * tests compare the log before and after it.
 */
#include "engine/scene/scene_tree.h"

#include <gtest/gtest.h>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"

namespace vn {

class Marker : public Node {
    VN_CLASS(Marker, Node)

public:
    // Must be set before any callback or mark() runs, since it is used without a null check;
    // Fixture::add does this before the node enters the tree.
    std::vector<std::string>* log = nullptr;
    void mark(std::string what) { log->push_back(get_name() + ":" + what); }
    void on_process(double) override { log->push_back(get_name() + ":process"); }
    void on_input(const Ref<InputEvent>&) override {
        log->push_back(get_name() + ":input");
        if (swallow) get_tree()->set_input_as_handled();
    }
    void on_unhandled_input(const Ref<InputEvent>&) override { log->push_back(get_name() + ":unhandled"); }
    bool swallow = false;
};
// Registering mark under its name is what lets call_group and call_deferred find it from a string.
VN_CLASS_TABLE(Marker) { c.method("mark", &Marker::mark); }

namespace {

struct Fixture {
    SceneTree tree;
    std::vector<std::string> log;

    Marker* add(const std::string& name, Node* parent = nullptr) {
        auto* node = new Marker();
        node->set_name(name);
        node->log = &log;
        (parent ? parent : tree.get_root())->add_child(node);
        return node;
    }
};

TEST(SceneTree, DeferredCallsAndGroupCallsRunInTheOrderQueued) {
    Fixture f;
    Marker* a = f.add("A");
    Marker* b = f.add("B");
    a->add_to_group("G");
    f.tree.call_group("G", "mark", {"deferred"}, GROUP_CALL_DEFERRED);
    b->add_to_group("G");  // joined after the call was asked for: not reached
    b->call_deferred("mark", {"direct"});
    // Without the deferred flag the group is called at once, so B, which has joined by now, is
    // reached.
    f.tree.call_group("G", "mark", {"now"});
    f.tree.call_group("G", "missing_method");  // members without it are skipped
    EXPECT_EQ(f.log, (std::vector<std::string>{"A:now", "B:now"}));
    f.log.clear();
    f.tree.step(0.0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"A:deferred", "B:direct"}));
}

TEST(SceneTree, CallsQueuedWhileTheQueueRunsRunInTheSameFrame) {
    Fixture f;
    Marker* a = f.add("A");
    // The outer call is already being run from the queue when it queues "second", so one step()
    // has to drain both.
    MessageQueue::main().push(Callable::function(a, "chain", [&](std::span<const Variant>) {
        a->call_deferred("mark", {"second"});
        return Variant();
    }));
    f.tree.step(0.0);
    EXPECT_EQ(f.log, std::vector<std::string>{"A:second"});
}

TEST(SceneTree, ProcessesInTreeOrderAndStopsForFreedNodes) {
    Fixture f;
    Marker* b = f.add("B");
    Marker* a = f.add("A");
    Marker* child = f.add("Child", b);
    // Processing is switched on in the order A, Child, B, so the log can match only if tree order
    // decides and not the order of these calls.
    a->set_process(true);
    child->set_process(true);
    b->set_process(true);
    f.tree.step(0.1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"B:process", "Child:process", "A:process"}));
    f.log.clear();
    // Freeing B takes its child along, so Child drops out of the next frame too.
    b->free();
    f.tree.step(0.1);
    EXPECT_EQ(f.log, std::vector<std::string>{"A:process"});
}

TEST(SceneTree, InputGoesToInputNodesThenControlsThenUnhandled) {
    Fixture f;
    Marker* first = f.add("First");
    Marker* last = f.add("Last");
    first->set_process_input(true);
    last->set_process_input(true);
    first->set_process_unhandled_input(true);
    bool controls_consume = false;
    f.tree.set_gui_input_handler([&](const Ref<InputEvent>&) {
        f.log.push_back("gui");
        return controls_consume;
    });
    f.tree.push_input(make_ref<InputEvent>());
    // Input nodes are asked from the last in the tree to the first. Last never asked for unhandled
    // input, so only First gets that stage.
    EXPECT_EQ(f.log, (std::vector<std::string>{"Last:input", "First:input", "gui", "First:unhandled"}));

    f.log.clear();
    controls_consume = true;
    f.tree.push_input(make_ref<InputEvent>());
    EXPECT_EQ(f.log, (std::vector<std::string>{"Last:input", "First:input", "gui"}));

    f.log.clear();
    // Last now marks the event as handled, which stops First, the controls and the unhandled
    // stage. The queued event waits for step().
    last->swallow = true;
    f.tree.queue_input(make_ref<InputEvent>());
    EXPECT_TRUE(f.log.empty());
    f.tree.step(0.0);
    EXPECT_EQ(f.log, std::vector<std::string>{"Last:input"});
}

Task wait_then_mark(SceneTree* tree, Marker* marker) {
    co_await tree->wait_seconds(0.5);
    marker->mark("half second");
    co_await tree->next_frame();
    marker->mark("next frame");
}

TEST(SceneTree, WaitsOnSecondsAndFramesOfTheSteppedClock) {
    Fixture f;
    Marker* a = f.add("A");
    Task task = wait_then_mark(&f.tree, a);
    // Four steps of 0.125 make exactly 0.5 in binary, so the first wait ends on the fourth. The
    // frame wait begun there is not met by that same step, but by the fifth.
    for (int i = 0; i < 4; ++i) f.tree.step(0.125);
    EXPECT_EQ(f.log, std::vector<std::string>{"A:half second"});
    EXPECT_TRUE(task.suspended());
    f.tree.step(0.125);
    EXPECT_TRUE(task.done());
    EXPECT_EQ(f.log.back(), "A:next frame");
}

TEST(SceneTree, ChangeSceneFreesTheOldSceneAtTheEndOfTheFrame) {
    Fixture f;
    auto* first = new Node();
    f.tree.change_scene(first);
    // The id is taken while the node is alive, because the pointer may not be used once step() has
    // freed it.
    const ObjectId first_id = first->get_instance_id();
    auto* second = new Node();
    f.tree.change_scene(second);
    EXPECT_EQ(f.tree.get_current_scene(), second);
    EXPECT_FALSE(first->is_inside_tree());
    EXPECT_TRUE(ObjectDB::is_alive(first_id));
    f.tree.step(0.0);
    EXPECT_FALSE(ObjectDB::is_alive(first_id));
}

}  // namespace
}  // namespace vn
