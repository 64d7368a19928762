#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/lint/finding.h"

namespace vn::test {

// What a fixture of tests/fixtures/lint/ was built to show: every finding, in report order,
// with its code, place ("file:line:column"), severity and a node, id, key or value that its
// message must name.
struct ExpectedFinding {
    const char* code;
    const char* place;
    Severity severity;
    const char* named;
};
struct FixtureFindings {
    const char* fixture;
    std::vector<ExpectedFinding> findings;
};

const std::vector<FixtureFindings>& lint_fixture_findings();
std::string lint_fixture(std::string_view name);  // the fixture's folder

}  // namespace vn::test
