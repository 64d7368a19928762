// The vn program: plays the game and runs the writer's tools.
#include <CLI/CLI.hpp>

#include "app/commands/file_command.h"
#include "app/commands/graph_command.h"
#include "app/commands/lint_command.h"
#include "app/commands/play_command.h"
#include "app/commands/state_command.h"

int main(int argc, char** argv) {
    CLI::App app{"vn: plays a visual novel and checks its story"};
    app.require_subcommand(1);
    int exit_code = 0;
    // Each subcommand registers itself here (app/commands/).
    vn::FileCommand::add_to(app, exit_code);
    vn::GraphCommand::add_to(app, exit_code);
    vn::LintCommand::add_to(app, exit_code);
    vn::PlayCommand::add_to(app, exit_code);
    vn::StateCommand::add_to(app, exit_code);
    CLI11_PARSE(app, argc, argv);
    return exit_code;
}
