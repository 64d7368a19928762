#pragma once

#include "app/lint/lint_report.h"

namespace vn {

class ProjectContent;
class SourceLocator;

// Runs every check over a project as the game loaded it, in the order a writer meets the
// parts: settings, assets, route, operations, dialog tables, effects, texts and voices.
class Linter {
public:
    Linter() = delete;

    // The findings sorted by place.
    static LintReport check(const ProjectContent& content, SourceLocator& locator);
};

}  // namespace vn
