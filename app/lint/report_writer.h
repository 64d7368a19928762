#pragma once

#include <string>

namespace vn {

class LintReport;

// The two forms of a lint report. Text: one line per finding in the compiler form
// "FILE:LINE:COLUMN: error|warning: message" that editors and CI annotations jump to, then the
// summary lines and a count. JSON: a list of objects {file, line, column, severity, code,
// message}, the findings alone.
class ReportWriter {
public:
    ReportWriter() = delete;

    static std::string text(const LintReport& report);
    static std::string json(const LintReport& report);
};

}  // namespace vn
