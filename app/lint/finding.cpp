/*
 * Turns a severity into its lowercase word; whatever is not Error reads as "warning".
 */
#include "app/lint/finding.h"

namespace vn {

const char* severity_name(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

}  // namespace vn
