#pragma once

#include <string>
#include <vector>

namespace vn {

// A place in a file of the project: the path relative to the project folder
// ("Data/Story/c0.yaml"), and a line and column counted from 1.
struct SourcePlace {
    std::string file;
    int line = 1;
    int column = 1;
};

enum class Severity { Error, Warning };

const char* severity_name(Severity severity);  // "error", "warning"

// One thing wrong with a project, where it is written. The code is stable across versions
// ("route-unreachable") so that scripts can filter on it; the message names the node, line,
// key and value as the data writes them.
struct Finding {
    SourcePlace place;
    Severity severity = Severity::Error;
    std::string code;
    std::string message;
    std::vector<std::string> nodes;  // the route nodes the finding is about
};

}  // namespace vn
