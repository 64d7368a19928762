#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/dictionary.h"

namespace CLI {
class App;
}

namespace vn {

// `vn state`: what a load at a line rebuilds. A fresh route is resumed to the line with the
// choice record given, and one JSON object is printed: the line, its chapter, the node, the
// history, the variables, the lookup ranges, the effect state and the rebuilt dialog log.
// Diagnostics go to standard error. Exit status 0; 1 for a project or argument that cannot be
// used; 2 when no dialog node holds the line or the walk cannot reach it.
class StateCommand {
public:
    struct Options {
        std::string project = "content";
        int64_t dialog = 0;
        std::string choice = "{}";  // a JSON object: choice node name -> answer number
    };

    // Adds the subcommand; when it runs, its exit status goes to exit_code.
    static void add_to(CLI::App& app, int& exit_code);
    // Prints the state to standard output; gives the exit status.
    static int run(const Options& options);
    // The choice record of --choice: a JSON object of choice node names to whole answer
    // numbers. Nothing, with the reason on standard error, for any other text.
    static std::optional<Dictionary> parse_choice(const std::string& text);
};

}  // namespace vn
