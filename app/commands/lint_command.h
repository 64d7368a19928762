#pragma once

#include <string>

namespace CLI {
class App;
}

namespace vn {

// `vn lint`: what is wrong with a story before a player finds it. The project is loaded as the
// game loads it and every finding is printed in the compiler form
// "FILE:LINE:COLUMN: error|warning: message", or as a JSON list with --format json. Exit
// status 0 when there is no error, 1 with an error (or, with --strict, any finding), 2 when
// the project cannot be read at all.
class LintCommand {
public:
    struct Options {
        std::string project = "content";
        std::string format = "text";
        bool strict = false;
    };

    static void add_to(CLI::App& app, int& exit_code);
    static int run(const Options& options);
};

}  // namespace vn
