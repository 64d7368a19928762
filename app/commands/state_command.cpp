/*
 * Resumes a fresh route to one dialog line and prints the state this rebuilds as one JSON object.
 * The project is set up before the route and the chapters are made, since neither is handed the
 * project. The resumed route then supplies the node, history, variables and lookup ranges, and the
 * effects and the dialog log are worked out from these and the chapters. The parser of the choice
 * record is public because the graph command uses it too.
 */
#include "app/commands/state_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/project_setup.h"
#include "engine/core/format.h"
#include "engine/core/print.h"
#include "engine/io/json_reader.h"
#include "engine/io/json_writer.h"
#include "game/story/chapters.h"
#include "game/story/dialog_log_rebuilder.h"
#include "game/story/func.h"
#include "game/story/record_scanner.h"
#include "game/story/route.h"

namespace vn {

namespace {

constexpr int kUnusable = 1;
constexpr int kUnreachable = 2;

void print_error(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

std::optional<Dictionary> StateCommand::parse_choice(const std::string& text) {
    const IoResult<Variant> parsed = JsonReader::parse(text, "--choice");
    if (!parsed.ok()) {
        print_error(parsed.message());
        return std::nullopt;
    }
    // Valid JSON may still be a list or a bare number, which can't serve as a record.
    if (!parsed.value().is_dictionary()) {
        print_error("--choice: expected a JSON object of choice node names to answer numbers");
        return std::nullopt;
    }
    const Dictionary& choice = parsed.value().as_dictionary();
    // Only the answers are checked, not whether the route has such nodes. {"c1": 1} passes, {"c1":
    // "1"} is refused, and {} passes as an empty record, which is not the same as no result.
    for (const auto& [node, answer] : choice) {
        if (!answer.is_int()) {
            print_error(format("--choice: the answer of %s is %s, not a whole number", node,
                               JsonWriter::write(answer, JsonWriter::Style::Compact)));
            return std::nullopt;
        }
    }
    return choice;
}

void StateCommand::add_to(CLI::App& app, int& exit_code) {
    // Shared with the callback, which runs after this function has returned.
    auto options = std::make_shared<Options>();
    CLI::App* command =
        app.add_subcommand("state", "Show what a load at a dialog line rebuilds, as JSON");
    command->add_option("--project", options->project, "The project folder")->capture_default_str();
    command->add_option("--dialog", options->dialog, "The dialog id of the line")->required();
    command
        ->add_option("--choice", options->choice,
                     "The choice record: a JSON object of choice node names to answers")
        ->capture_default_str();
    command->callback([options, &exit_code] { exit_code = run(*options); });
}

int StateCommand::run(const Options& options) {
    // Trace lines and diagnostics go to standard error; standard output holds the JSON alone.
    PrintCapture to_stderr(print_error);

    ProjectSetup project(options.project);
    if (!project.ok()) {
        print_error(project.status().message());
        return kUnusable;
    }
    // Parsed after the project is loaded, so an unusable project is reported ahead of a bad
    // record.
    const std::optional<Dictionary> choice = parse_choice(options.choice);
    if (!choice) return kUnusable;

    const Ref<Route> route = make_ref<Route>();
    const Ref<Chapters> chapters = make_ref<Chapters>();
    // This call puts the route into the state that the getters below read, so it must come before
    // them.
    if (!route->resume(options.dialog, *choice).reached()) return kUnreachable;
    const int64_t chapter = chapters->get_chapter_id(static_cast<double>(options.dialog));
    // A negative id means that no chapter holds the line.
    if (chapter < 0) {
        print_error(format("Dialog id %s lies in no chapter", options.dialog));
        return kUnreachable;
    }

    // The ranges are limited to the line's chapter and to the line itself. They are both printed
    // and used below to find the effects.
    const Array lookup =
        route->get_dialog_ids_inside_range(chapters->get_chapter_range(chapter), options.dialog);
    // The log is rebuilt with the same choice record that led the walk, so that both follow the
    // same answers.
    const Dictionary state{
        {"dialog", options.dialog},
        {"chapter", chapter},
        {"node", route->get_current_node()},
        {"history", route->get_history()},
        {"variables", route->get_params()},
        {"lookup", lookup},
        {"effects", chapters->get_prev_effects(options.dialog, lookup)},
        {"log",
         DialogLogRebuilder::build(*route, *chapters, RecordScanner::scan_unfiltered("Data/Chara/"),
                                   options.dialog, *choice, Func::get_dialog_log_max_count())},
    };
    // The text is complete before any of it is written, so an early return above leaves standard
    // output empty.
    const std::string json = JsonWriter::write(state) + "\n";
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}

}  // namespace vn
