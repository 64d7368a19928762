/*
 * Draws the project's route into a picture file. The output name and the choice record are checked
 * before the project is loaded, so a bad argument fails early. The loaded project is linted and
 * its route turned into a graph; with a choice record the route is also walked, and the nodes and
 * connections it passed are marked. The result is DOT text, which is rendered only after the
 * project has been released. A walk that stops early is reported on standard error but leaves the
 * exit status alone.
 */
#include "app/commands/graph_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "app/commands/state_command.h"
#include "app/graph/graph_renderer.h"
#include "app/graph/route_picture.h"
#include "app/lint/linter.h"
#include "app/lint/project_content.h"
#include "app/lint/route_graph.h"
#include "app/lint/source_locator.h"
#include "app/project_setup.h"
#include "engine/core/format.h"
#include "engine/core/print.h"
#include "engine/io/dictionary_data.h"
#include "engine/register_classes.h"
#include "game/register_classes.h"
#include "game/story/route.h"

namespace vn {

namespace {

constexpr int kUnusable = 1;
constexpr int kUnreadable = 2;

// Adds no line break, so callers append their own.
void write(FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Where the walk of a choice record stopped, for the writer.
std::string end_of_walk(const ResumeResult& result) {
    using Outcome = ResumeResult::Outcome;
    switch (result.outcome) {
        case Outcome::EndReached:
            return format("The choice record's path reaches an End node after node %s",
                          result.node);
        case Outcome::NoExit:
            return format("The choice record's path stops at node %s, which leads no further",
                          result.node);
        case Outcome::MissingAnswer:
            return format(
                "The choice record's path stops at choice node %s, which it has no "
                "answer for",
                result.node);
        case Outcome::AnswerWithoutPort:
            return format(
                "The choice record's path stops at choice node %s: answer %s leads "
                "nowhere",
                result.node, result.answer);
        case Outcome::Loop:
            return format("The choice record's path comes back to node %s and goes round for ever",
                          result.node);
        // These two outcomes give an empty text, which run takes as nothing to report.
        case Outcome::Reached:
        case Outcome::NoDialogNode:
            break;
    }
    return {};
}

// The nodes a walk passed and the connections it followed: out of Start and each dialog node
// every connection, out of a choice node those of the recorded answer.
RoutePicture::Path path_of(const Route& route, const RouteGraph& graph, const Dictionary& choice,
                           const ResumeResult& result) {
    RoutePicture::Path path;
    const Array& history = route.get_history();
    // With these two outcomes the exits of the last node belong to the path as well. With any
    // other outcome the walk stopped on that node.
    const bool left_last = result.outcome == ResumeResult::Outcome::EndReached ||
                           result.outcome == ResumeResult::Outcome::NoExit;
    for (size_t h = 0; h < history.size(); ++h) {
        const std::string name = history[h].to_string();
        path.nodes.insert(name);
        // For a history of Start, A, B that stopped at B for want of an answer, all three nodes
        // are marked but only connections out of Start and A. Had the walk reached an End node,
        // those out of B would be marked too.
        if (h + 1 == history.size() && !left_last) break;
        const RouteGraph::Node* node = graph.find(name);
        const bool is_choice =
            node && RouteGraph::is_type(*node, static_cast<int64_t>(Route::NodeType::Choice));
        for (const size_t i : graph.exits(name)) {
            const RouteGraph::Connection& connection = graph.connections()[i];
            // A choice node follows only the ports equal to its recorded answer: with answer 1, a
            // connection on port 0 is skipped and one on port 1 is kept. A node without an answer
            // is compared with -1.
            if (is_choice && !connection.port.equals_loosely(choice.get(name, Variant(-1)))) {
                continue;
            }
            // The path stores the connection's own index field, not i, which is its position in
            // the graph's list.
            path.connections.insert(connection.index);
            const RouteGraph::Node* target = graph.find(connection.to);
            // A target that does not move the story, or has type 2, is marked as soon as a
            // followed connection leads to it. Any other target is marked only if the history
            // names it.
            if (!RouteGraph::moves_story(*target) || RouteGraph::is_type(*target, 2)) {
                path.nodes.insert(target->name);
            }
        }
    }
    return path;
}

}  // namespace

void GraphCommand::add_to(CLI::App& app, int& exit_code) {
    // Shared with the callback, which runs after this function has returned.
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("graph", "Draw the route as a picture");
    command->add_option("--project", options->project, "The project folder")->capture_default_str();
    command->add_option("--choice", options->choice,
                        "A choice record whose path is drawn bold: a JSON object of choice node "
                        "names to answers");
    command
        ->add_option("-o,--output", options->output, "The picture: FILE.svg, FILE.png or FILE.dot")
        ->capture_default_str();
    command->callback([options, &exit_code] { exit_code = run(*options); });
}

int GraphCommand::run(const Options& options) {
    // The format comes from the output name alone, so an unsupported extension ends the run before
    // any loading.
    const std::optional<GraphRenderer::Format> format = GraphRenderer::format_of(options.output);
    if (!format) {
        write(stderr, "-o " + options.output + ": the picture must be a .svg, .png or .dot file\n");
        return kUnusable;
    }
    // Keeps "no record" apart from "empty record": without --choice no walk is made, while
    // --choice {} still walks from the start and marks what it passes.
    std::optional<Dictionary> choice;
    if (!options.choice.empty()) {
        choice = StateCommand::parse_choice(options.choice);
        // parse_choice has already printed the reason.
        if (!choice) return kUnusable;
    }
    register_engine_classes();
    register_game_classes();
    // Both texts are declared outside the block because they are used after the project and the
    // print capture in it are gone.
    std::string dot;
    std::string walk;
    {
        // Drops whatever the engine prints while the project is loaded and checked. Errors meant
        // for the user go straight to stderr through write and still appear.
        PrintCapture quiet([](std::string_view) {});
        ProjectSetup project(options.project);
        if (!project.ok()) {
            write(stderr, project.status().message() + "\n");
            return kUnreadable;
        }
        const ProjectContent content(project.loader(), project.settings());
        SourceLocator locator(project.loader());
        const LintReport report = Linter::check(content, locator);
        // The record may be null; the graph is then built from an empty dictionary.
        const Ref<DictionaryData>& record = content.route()->get_route_data();
        // The callback refers to content, which is declared earlier and therefore outlives the
        // graph.
        const RouteGraph graph(record ? record->data() : Dictionary(), [&](int64_t index) {
            return content.languages().most_answers(index);
        });
        RoutePicture picture(graph, content, report);
        if (choice) {
            // The route is made from the same record as the graph, so the names in its history can
            // be looked up there.
            const Ref<Route> route = make_ref<Route>(record);
            const ResumeResult result = route->follow_choices(*choice);
            picture.set_path(path_of(*route, graph, *choice, result));
            walk = end_of_walk(result);
        }
        dot = picture.dot();
    }
    if (!walk.empty()) write(stderr, walk + "\n");
    const IoStatus written = GraphRenderer::render(dot, *format, options.output);
    if (!written.ok()) {
        write(stderr, written.message() + "\n");
        return kUnusable;
    }
    return 0;
}

}  // namespace vn
