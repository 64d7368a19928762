#pragma once

#include <memory>
#include <optional>

#include "app/frame_clock.h"
#include "app/input_script_player.h"

namespace vn {

class PlatformInput;
class PlaySession;

// The frame loop of a running game. Each frame:
//   1. the window's events (a request to close ends the run) and the player's input, with
//      window points turned into design coordinates;
//   2. the input of the script's steps that are due;
//   3. the audio mix, then the tree's step, by the frame's seconds;
//   4. the picture drawn and shown when something changed, then the screenshots due;
//   5. the wait until the next frame at the target rate (headless runs do not wait).
// The run ends when the window closes, the script or the game quits (SceneTree::quit) or the
// clock reaches quit_after; a run with quit_after always makes at least one frame.
class MainLoop {
public:
    struct Settings {
        int fixed_fps = 0;  // the clock's steps per second; 0: real time
        std::optional<double> quit_after;
    };

    MainLoop(PlaySession& session, Settings settings, InputScriptPlayer script);
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop();

    // The exit status of the run: the game's (SceneTree::quit), else 1 when a screenshot could
    // not be saved, else 0.
    int run();

private:
    // One frame; false when the run ends with it.
    bool step_frame();
    void take_screenshots(const std::vector<std::string>& files);

    PlaySession& session_;
    Settings settings_;
    InputScriptPlayer script_;
    FrameClock clock_;
    std::unique_ptr<PlatformInput> input_;  // null headless
    bool screenshot_failed_ = false;
};

}  // namespace vn
