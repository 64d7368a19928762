#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "app/lint/finding.h"

namespace vn {

// The findings of one lint run, with summary lines that are no findings (the share of lines
// voiced). Findings keep the order in which they were found until sort() orders them by
// place.
class LintReport {
public:
    void add(Finding finding);
    void error(std::string code, SourcePlace place, std::string message,
               std::vector<std::string> nodes = {});
    void warning(std::string code, SourcePlace place, std::string message,
                 std::vector<std::string> nodes = {});
    void add_summary(std::string line);

    // By file, line and column; findings at one place stay in the order found.
    void sort();

    const std::vector<Finding>& findings() const { return findings_; }
    const std::vector<std::string>& summary() const { return summary_; }
    size_t count(Severity severity) const;
    // Errors, or with strict any finding, make the run fail.
    bool fails(bool strict) const;
    // The route nodes named by error findings.
    std::set<std::string> nodes_with_errors() const;

private:
    std::vector<Finding> findings_;
    std::vector<std::string> summary_;
};

}  // namespace vn
