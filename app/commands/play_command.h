#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vn {

// `vn play`: runs the game of a project folder, in a window or headless. Headless runs step a
// fixed clock as fast as they can, draw into memory and mix the audio on the clock. An input
// script (app/input_script.h) and timed screenshots drive a run for tests and bug reports.
// Exit status 0; 1 for a project, an option or a script that cannot be used, a game that
// cannot start (no display, a main scene that does not load) or a screenshot not saved.
class PlayCommand {
public:
    struct Options {
        std::string project = "content";
        bool headless = false;
        std::string user_dir;  // empty: the game's own folder
        int fixed_fps = 0;     // 0: 60 headless, real time in a window
        std::optional<double> quit_after;
        std::string input;                     // an input script, or empty
        std::vector<std::string> screenshots;  // "SECONDS:FILE.png"
    };

    // Adds the subcommand; when it runs, its exit status goes to exit_code.
    static void add_to(CLI::App& app, int& exit_code);
    static int run(const Options& options);
};

}  // namespace vn
