#pragma once

#include <set>
#include <string>
#include <vector>

namespace vn {

class LintReport;
class ProjectContent;
class RouteGraph;

// The route as a graph in DOT: dialog nodes with their lines and chapter, choice nodes with
// the answer texts of the first language on their edges, operation nodes with their expression
// and the variable it changes, End nodes. Nodes that cannot be reached from Start are grey,
// nodes with lint errors outlined in red, and a walked path is drawn bold.
class RoutePicture {
public:
    // The nodes and connections (by their index in the record) that a walk took.
    struct Path {
        std::set<std::string> nodes;
        std::set<size_t> connections;
    };

    RoutePicture(const RouteGraph& graph, const ProjectContent& content, const LintReport& report)
        : graph_(graph), content_(content), report_(report) {}

    void set_path(Path path) { path_ = std::move(path); }
    std::string dot() const;

private:
    std::string node_statement(size_t index, bool reachable,
                               const std::set<std::string>& errors) const;
    std::string connection_statement(size_t index) const;
    std::string dialog_label(const std::string& name, const std::string& range) const;

    const RouteGraph& graph_;
    const ProjectContent& content_;
    const LintReport& report_;
    Path path_;
};

}  // namespace vn
