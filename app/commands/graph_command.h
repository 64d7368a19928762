#pragma once

#include <string>

namespace CLI {
class App;
}

namespace vn {

// `vn graph`: the route drawn as a picture (SVG, PNG or DOT by the output's extension,
// route.svg by default), through graphviz's library in the process. Unreachable nodes are
// grey and nodes with lint errors outlined in red; with --choice, the path that choice record
// takes from Start, the walk of a load, is drawn bold. Exit status 0; 1 for an argument or an
// output that cannot be used; 2 when the project cannot be read at all.
class GraphCommand {
public:
    struct Options {
        std::string project = "content";
        std::string choice;  // a JSON object of choice node names to answers; empty for none
        std::string output = "route.svg";
    };

    static void add_to(CLI::App& app, int& exit_code);
    static int run(const Options& options);
};

}  // namespace vn
