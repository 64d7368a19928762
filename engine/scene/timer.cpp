/*
 * Counts down in on_process, which start() and stop() switch on and off, and emits timeout at most
 * once per step.
 */
#include "engine/scene/timer.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Timer) {
    c.property("wait_time", &Timer::get_wait_time, &Timer::set_wait_time);
    c.property("one_shot", &Timer::is_one_shot, &Timer::set_one_shot);
    c.property("autostart", &Timer::has_autostart, &Timer::set_autostart);
    c.property("paused", &Timer::is_paused, &Timer::set_paused);
    c.method("start", &Timer::start, {-1.0});
    c.method("stop", &Timer::stop);
    c.method("is_stopped", &Timer::is_stopped);
    c.method("get_time_left", &Timer::get_time_left);
    c.signal("timeout");
}

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void Timer::start(double seconds) {
    if (seconds > 0.0) wait_time_ = seconds;
    time_left_ = wait_time_;
    stopped_ = false;
    set_process(true);
}

void Timer::stop() {
    stopped_ = true;
    set_process(false);
}

void Timer::on_ready() {
    if (autostart_) start();
}

void Timer::on_process(double delta) {
    if (stopped_ || paused_) return;
    time_left_ -= delta;
    if (time_left_ > kTimeEpsilon) return;
    if (one_shot_) {
        // Stopping before the signal lets a timeout handler call start() again without that being
        // undone.
        stop();
    } else {
        // Adding keeps the overshoot, so repeats do not drift: with a wait of 1.0 and -0.2 left,
        // the next round starts at 0.8.
        time_left_ += wait_time_;
    }
    emit_signal("timeout");
}

}  // namespace vn
