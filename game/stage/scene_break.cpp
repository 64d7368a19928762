#include "game/stage/scene_break.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/scene/scene_tree.h"

namespace vn {

VN_CLASS_TABLE(SceneBreak) {
    c.method("start", &SceneBreak::start, {false});
    c.method("skip", &SceneBreak::skip);
    c.method("start_end", &SceneBreak::start_end);
    c.method("end", &SceneBreak::end);
    c.method("finish", &SceneBreak::finish, {Variant()});
    c.property("started", &SceneBreak::is_started, nullptr);
    c.property("auto", &SceneBreak::is_auto, nullptr);
    c.signal("started");
    c.signal("start_ended");
    c.signal("skipped");
    c.signal("ended");
    c.signal("finished");
}

void SceneBreak::start(bool auto_end) {
    auto_ = auto_end;
    print_line("Black Screen started");
    if (started_) return;
    started_ = true;
    emit_signal("started");
}

void SceneBreak::skip() {
    if (started_) return;
    started_ = true;
    emit_signal("skipped");
}

// The automatic end is a plain wait: an end() in the meantime does not call it off, and if
// the black screen has been raised again by then, it is this one that is lowered.
Task SceneBreak::start_end() {
    print_line("Black Screen covers the view");
    const ObjectId self = get_instance_id();
    emit_signal("start_ended");
    if (!ObjectDB::is_alive(self) || !auto_) co_return;
    SceneTree* tree = get_tree();
    if (!tree) {
        print_line("Black Screen %s is outside the tree: it cannot end by itself", get_name());
        co_return;
    }
    co_await tree->wait_seconds(kAutoEndSeconds);
    end();
}

void SceneBreak::end() {
    if (!started_) return;
    started_ = false;
    emit_signal("ended");
}

void SceneBreak::finish(const Variant&) {
    emit_signal("finished");
}

}  // namespace vn
