#pragma once

#include <string>

namespace vn::test {

// What a program run through the shell printed, and how it ended (-1 when it did not exit
// normally).
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// text in single quotes for the shell, any single quote in it kept.
std::string shell_quoted(const std::string& text);

// Runs a command line through the shell with its standard output and error captured.
ProgramRun run_command(const std::string& command_line);

}  // namespace vn::test
