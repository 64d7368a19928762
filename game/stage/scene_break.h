#pragma once

#include "engine/core/task.h"
#include "engine/gui/control.h"

namespace vn {

// The black screen: a small sequencer that covers the view and uncovers it again, raising a
// signal at each step while its scene's animations do the drawing. It is down or up:
//   start(a) raises "started" when down (auto = a either way); skip() raises "skipped" when
//   down; end() raises "ended" when up; start_end() and finish() raise "start_ended" and
//   "finished" in either state. Its scene plays the covering animation on "started" and calls
//   start_end() when the view is covered; on "ended" it plays the uncovering one and calls
//   finish() when the view is clear. With auto set, end() follows 2.0 s after start_end().
class SceneBreak : public Control {
    VN_CLASS(SceneBreak, Control)

public:
    static constexpr double kAutoEndSeconds = 2.0;

    void start(bool auto_end = false);
    void skip();
    // Suspended while it waits for the automatic end.
    Task start_end();
    void end();
    void finish(const Variant& param = Variant());  // param is ignored

    bool is_started() const { return started_; }
    bool is_auto() const { return auto_; }

private:
    bool started_ = false;
    bool auto_ = false;
};

}  // namespace vn
