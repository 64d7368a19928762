/*
 * Turns the command line into an input script and a play session and runs the main loop on them.
 * The script is put together first, from the script file and the screenshot options, so a mistake
 * in either is reported before a session is opened. The script's actions are then checked against
 * the input map, and the loop's result becomes the exit status.
 */
#include "app/commands/play_command.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/input_script.h"
#include "app/input_script_player.h"
#include "app/main_loop.h"
#include "app/play_session.h"
#include "engine/core/print.h"
#include "engine/input/input_map.h"

namespace vn {

namespace {

constexpr int kFailure = 1;

void print_error(std::string_view line) {
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "vn play: %.*s\n", static_cast<int>(line.size()), line.data());
}

// "SECONDS:FILE.png" as a screenshot step of the script.
IoResult<InputScript::Step> parse_screenshot(const std::string& text) {
    const auto failure = [&](const std::string& what) {
        return IoStatus::failure(Error::InvalidParameter, "--screenshot " + text + ": " + what);
    };
    // The first colon divides the text, so any later colon belongs to the file name.
    // "1.5:menu.png" gives the time 1.5 and the name "menu.png".
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return failure("expected SECONDS:FILE.png");
    InputScript::Step step;
    step.kind = InputScript::Step::Kind::Screenshot;
    const char* end = text.data() + colon;
    const auto parsed = std::from_chars(text.data(), end, step.time);
    // from_chars stops at the first character it can't use, so the end is compared as well:
    // "2s:menu.png" would otherwise pass as 2 seconds. An empty time fails with an error code. The
    // finite check is needed because from_chars also reads "inf" and "nan".
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(step.time) ||
        step.time < 0) {
        return failure("'" + text.substr(0, colon) + "' is not a time in seconds");
    }
    step.name = text.substr(colon + 1);
    if (!InputScript::is_screenshot_file(step.name)) {
        return failure("expected a file name ending in .png after the colon");
    }
    return step;
}

// With neither a script file nor screenshots the result is an empty script, which is valid. The
// first bad part ends the work with its own error.
IoResult<InputScript> script_of(const PlayCommand::Options& options) {
    InputScript script;
    if (!options.input.empty()) {
        IoResult<InputScript> loaded = InputScript::load(options.input);
        if (!loaded.ok()) return loaded.status();
        script = std::move(loaded.value());
    }
    for (const std::string& text : options.screenshots) {
        IoResult<InputScript::Step> step = parse_screenshot(text);
        if (!step.ok()) return step.status();
        script.add(std::move(step.value()));
    }
    return script;
}

}  // namespace

void PlayCommand::add_to(CLI::App& app, int& exit_code) {
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("play", "Play the game of a project folder");
    command->add_option("--project", options->project, "The project folder")->capture_default_str();
    command->add_flag("--headless", options->headless,
                      "Run without a window: a fixed clock as fast as it goes, drawing into "
                      "memory, audio mixed on the clock");
    command->add_option("--user-dir", options->user_dir,
                        "The folder of the player's data (default: the game's own under "
                        "$XDG_DATA_HOME or ~/.local/share)");
    // The range applies to a value the user gives. Without the option the field stays 0, which
    // stands for the default rate of the chosen mode.
    command
        ->add_option("--fixed-fps", options->fixed_fps,
                     "Steps of the game's clock per second, each exactly 1/N s (default 60 "
                     "headless; real time in a window)")
        ->check(CLI::Range(1, 1000));
    // The optional stays empty without the option, so a limit of 0 seconds differs from no limit.
    command
        ->add_option("--quit-after", options->quit_after,
                     "End the run once the game's clock has reached this many seconds")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--input", options->input,
                        "An input script of timed clicks, keys, actions, touches and screenshots");
    // Each use adds to the list, and each entry later becomes one step of the script.
    command->add_option("--screenshot", options->screenshots,
                        "Save a picture of the window at a time: SECONDS:FILE.png (repeatable)");
    command->callback([options, &exit_code] { exit_code = run(*options); });
}

int PlayCommand::run(const Options& options) {
    IoResult<InputScript> script = script_of(options);
    if (!script.ok()) {
        print_error(script.message());
        return kFailure;
    }
    IoResult<std::unique_ptr<PlaySession>> session = PlaySession::open(
        {.project = options.project, .user_dir = options.user_dir, .headless = options.headless});
    if (!session.ok()) {
        print_error(session.message());
        return kFailure;
    }
    InputScriptPlayer player(std::move(script.value()));
    // Checked before the loop starts, so that an action the map refuses ends the run here and not
    // partway through play.
    if (IoStatus checked = player.check_actions(InputMap::main()); !checked.ok()) {
        print_error(checked.message());
        return kFailure;
    }
    // Only a notice: a headless run with nothing to end it is allowed and goes on until it is
    // stopped from outside.
    if (options.headless && !options.quit_after && !player.ends_run()) {
        print_line("Running headless until stopped: --quit-after or a quit step ends the run");
    }
    // The session is declared before the loop and so outlives it, while the player is moved in and
    // must not be used here afterwards.
    MainLoop loop(*session.value(),
                  {.fixed_fps = options.fixed_fps, .quit_after = options.quit_after},
                  std::move(player));
    return loop.run();
}

}  // namespace vn
