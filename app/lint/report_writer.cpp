/*
 * Turns a lint report into its text or its JSON form, keeping the order in which the report lists
 * its findings. Only the text form adds the summary lines and the closing count of errors and
 * warnings.
 */
#include "app/lint/report_writer.h"

#include "app/lint/lint_report.h"
#include "engine/core/format.h"
#include "engine/io/json_writer.h"

namespace vn {

namespace {

// Adds an s unless the count is exactly 1: 1 gives "1 error", 0 gives "0 errors".
std::string counted(size_t count, const char* what) {
    return format("%s %s%s", static_cast<int64_t>(count), what, count == 1 ? "" : "s");
}

}  // namespace

std::string ReportWriter::text(const LintReport& report) {
    std::string text;
    for (const Finding& f : report.findings()) {
        text += format("%s:%s:%s: %s: %s\n", f.place.file, f.place.line, f.place.column,
                       severity_name(f.severity), f.message);
    }
    for (const std::string& line : report.summary()) text += line + "\n";
    text += counted(report.count(Severity::Error), "error") + ", " +
            counted(report.count(Severity::Warning), "warning") + "\n";
    return text;
}

std::string ReportWriter::json(const LintReport& report) {
    Array list;
    for (const Finding& f : report.findings()) {
        // The severity goes through severity_name, so both forms use the same word for it.
        list.push_back(Dictionary{{"file", f.place.file},
                                  {"line", f.place.line},
                                  {"column", f.place.column},
                                  {"severity", severity_name(f.severity)},
                                  {"code", f.code},
                                  {"message", f.message}});
    }
    return JsonWriter::write(list) + "\n";
}

}  // namespace vn
