/*
 * Repeats one frame step until a frame reports the end, then turns the outcome into an exit
 * status. One delta from the clock drives both the audio mix and the tree, so sound and scene
 * advance by the same time. Script steps are picked by the tree's time before that advance, while
 * their screenshots wait until the frame is drawn.
 */
#include "app/main_loop.h"

#include "app/play_session.h"
#include "app/screenshot.h"
#include "engine/audio/audio_server.h"
#include "engine/input/platform_input.h"
#include "engine/render/display_server.h"
#include "engine/scene/scene_tree.h"

namespace vn {

namespace {

constexpr int kDefaultFps = 60;
// Times within this of the end count as reached, so that 60 steps of 1/60 s make one second.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

// A headless run gets a fixed clock even when fixed_fps is 0, at 60 steps a second; only a window
// with fixed_fps 0 follows real time.
MainLoop::MainLoop(PlaySession& session, Settings settings, InputScriptPlayer script)
    : session_(session),
      settings_(settings),
      script_(std::move(script)),
      clock_(settings.fixed_fps > 0 || session.display().is_headless()
                 ? FrameClock::fixed(settings.fixed_fps > 0 ? settings.fixed_fps : kDefaultFps)
                 : FrameClock::real_time(kDefaultFps)) {
    if (settings.fixed_fps > 0) session.display().set_target_fps(settings.fixed_fps);
    if (!session.display().is_headless()) input_ = std::make_unique<PlatformInput>();
}

// Defined here because the unique_ptr's deleter needs PlatformInput as a complete type.
MainLoop::~MainLoop() = default;

int MainLoop::run() {
    while (step_frame()) {
    }
    const int status = session_.tree().get_exit_code();
    // A failed screenshot changes only a status of 0: 3 stays 3, 0 becomes 1.
    return status == 0 && screenshot_failed_ ? 1 : status;
}

bool MainLoop::step_frame() {
    DisplayServer& display = session_.display();
    SceneTree& tree = session_.tree();
    if (display.process_window_events()) return false;
    if (input_) {
        const auto to_design = [&](Vec2 point) { return display.window_to_design(point); };
        for (Ref<InputEvent>& event : input_->poll(display.window_get_size(), to_design)) {
            tree.queue_input(std::move(event));
        }
    }
    const InputScriptPlayer::Due due = script_.play_due(tree.get_time(), tree);

    const double delta = clock_.tick();
    session_.audio().mix(delta);
    tree.step(delta);
    display.draw_frame(session_.root());
    take_screenshots(due.screenshots);

    // Tested after the drawing, so a script step that quits still gets its screenshots.
    if (due.quit || tree.is_quit_requested()) return false;
    if (settings_.quit_after && tree.get_time() + kTimeEpsilon >= *settings_.quit_after) {
        return false;
    }
    display.wait_for_next_frame();
    return true;
}

void MainLoop::take_screenshots(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (Screenshot::save(session_.root(), file) != Error::Ok) screenshot_failed_ = true;
    }
}

}  // namespace vn
