/*
 * Loads a project, runs the linter over it and prints the findings to standard output. The engine
 * and game classes are registered before the load. The exit status comes from the report, except
 * when the project can't be read, which returns early without printing a report.
 */
#include "app/commands/lint_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "app/lint/linter.h"
#include "app/lint/project_content.h"
#include "app/lint/report_writer.h"
#include "app/lint/source_locator.h"
#include "app/project_setup.h"
#include "engine/core/print.h"
#include "engine/register_classes.h"
#include "game/register_classes.h"

namespace vn {

namespace {

constexpr int kClean = 0;
constexpr int kFindings = 1;
constexpr int kUnreadable = 2;

void write(FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

void LintCommand::add_to(CLI::App& app, int& exit_code) {
    // Shared with the callback, which runs after this function has returned.
    auto options = std::make_shared<Options>();
    CLI::App* command =
        app.add_subcommand("lint", "Check a story and its data for what would go wrong in play");
    command->add_option("--project", options->project, "The project folder")->capture_default_str();
    // Any other value is refused while the command line is parsed, so run can treat whatever is
    // not "json" as text.
    command->add_option("--format", options->format, "How findings are printed")
        ->check(CLI::IsMember({"text", "json"}))
        ->capture_default_str();
    command->add_flag("--strict", options->strict, "Fail on warnings too");
    command->callback([options, &exit_code] { exit_code = run(*options); });
}

int LintCommand::run(const Options& options) {
    register_engine_classes();
    register_game_classes();
    // Lives outside the block so that it outlasts the project; it is printed once the capture has
    // ended.
    LintReport report;
    {
        // The game's own trace lines and load messages say nothing that the findings do not.
        PrintCapture quiet([](std::string_view) {});
        ProjectSetup project(options.project);
        if (!project.ok()) {
            // Written straight to stderr, because a line sent through the engine's print would be
            // dropped by the capture.
            write(stderr, project.status().message() + "\n");
            return kUnreadable;
        }
        const ProjectContent content(project.loader(), project.settings());
        SourceLocator locator(project.loader());
        report = Linter::check(content, locator);
    }
    write(stdout,
          options.format == "json" ? ReportWriter::json(report) : ReportWriter::text(report));
    return report.fails(options.strict) ? kFindings : kClean;
}

}  // namespace vn
