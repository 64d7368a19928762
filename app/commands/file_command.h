#pragma once

#include <string>

namespace CLI {
class App;
}

namespace vn {

// `vn file dump`: opens a system, save or settings file with the project's password for its
// kind and prints the value inside as JSON; pictures show as {"image": [width, height,
// "format"]}. The kind comes from --kind, or else from the file's name against the project's
// vn/files/<id>/path settings. Diagnostics go to standard error. Exit status 0; 1 for a
// project, a file or an argument that cannot be used; 2 for a wrong password or a damaged
// file.
class FileCommand {
public:
    struct DumpOptions {
        std::string project = "content";
        std::string file;
        std::string kind;  // system, save or setting; empty to tell it from the name
    };

    // Adds the subcommand; when it runs, its exit status goes to exit_code.
    static void add_to(CLI::App& app, int& exit_code);
    // Prints the file's value to standard output; gives the exit status.
    static int dump(const DumpOptions& options);
};

}  // namespace vn
