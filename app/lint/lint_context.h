#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/lint/lint_report.h"
#include "app/lint/project_content.h"
#include "app/lint/source_locator.h"

namespace vn {

// What every check works with: the project as the game loaded it, the places of its values
// and the report the findings go to.
struct LintContext {
    const ProjectContent& content;
    SourceLocator& locator;
    LintReport& report;
};

// The most ids of one dialog range that the checks look at one by one; a longer range is
// reported instead, so that no data can make a check run for hours.
constexpr int64_t kMaxCheckedIds = 10'000'000;

// Whether a real is a whole number that converts to an integer exactly (|value| <= 2^53).
bool is_whole(double value);

// A value as a writer wrote it, for messages: texts bare, numbers and booleans as written,
// null as ~, lists and maps as compact JSON.
std::string written(const Variant& value);

// Whole dialog ids in ascending order as "5", "5-9" or "5-9, 12": at most eight runs, then
// how many ids more.
std::string id_runs(const std::vector<int64_t>& ids);

}  // namespace vn
