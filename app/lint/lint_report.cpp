/*
 * Gathers the findings of a run and answers questions about them. error() and warning() only fill
 * in the severity and go through add(), and the queries read the same list, so their answers cover
 * just what has been added so far.
 */
#include "app/lint/lint_report.h"

#include <algorithm>
#include <tuple>

namespace vn {

void LintReport::add(Finding finding) {
    findings_.push_back(std::move(finding));
}

void LintReport::error(std::string code, SourcePlace place, std::string message,
                       std::vector<std::string> nodes) {
    add({std::move(place), Severity::Error, std::move(code), std::move(message), std::move(nodes)});
}

void LintReport::warning(std::string code, SourcePlace place, std::string message,
                         std::vector<std::string> nodes) {
    add({std::move(place), Severity::Warning, std::move(code), std::move(message),
         std::move(nodes)});
}

void LintReport::add_summary(std::string line) {
    summary_.push_back(std::move(line));
}

void LintReport::sort() {
    // The sort must be stable, because several findings can share one place and their order of
    // discovery is kept there.
    std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.place.file, a.place.line, a.place.column) <
               std::tie(b.place.file, b.place.line, b.place.column);
    });
}

size_t LintReport::count(Severity severity) const {
    return static_cast<size_t>(
        std::count_if(findings_.begin(), findings_.end(),
                      [&](const Finding& f) { return f.severity == severity; }));
}

bool LintReport::fails(bool strict) const {
    // Summary lines play no part, so a run that has only those passes even when strict.
    return strict ? !findings_.empty() : count(Severity::Error) > 0;
}

std::set<std::string> LintReport::nodes_with_errors() const {
    std::set<std::string> nodes;
    for (const Finding& finding : findings_) {
        // Nodes named only by warnings are left out, and the set merges a node named by several
        // errors.
        if (finding.severity == Severity::Error)
            nodes.insert(finding.nodes.begin(), finding.nodes.end());
    }
    return nodes;
}

}  // namespace vn
