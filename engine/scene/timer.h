#pragma once

#include "engine/scene/node.h"

namespace vn {

// Counts down wait_time seconds of the tree's clock while in the tree and emits "timeout".
// A one-shot timer then stops; a repeating one starts over. Paused, it holds its time.
class Timer : public Node {
    VN_CLASS(Timer, Node)

public:
    double get_wait_time() const { return wait_time_; }
    void set_wait_time(double seconds) { wait_time_ = seconds; }
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    bool has_autostart() const { return autostart_; }
    void set_autostart(bool autostart) { autostart_ = autostart; }
    bool is_paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }

    // Starts counting from seconds, or from wait_time when seconds is not above zero.
    void start(double seconds = -1.0);
    void stop();
    bool is_stopped() const { return stopped_; }
    double get_time_left() const { return stopped_ ? 0.0 : time_left_; }

    void on_ready() override;
    void on_process(double delta) override;

private:
    double wait_time_ = 1.0;
    double time_left_ = 0.0;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool paused_ = false;
    bool stopped_ = true;
};

}  // namespace vn
