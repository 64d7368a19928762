/*
 * Runs a command line through std::system with its two output streams sent to files in a temporary
 * folder, then returns their text with the exit status.
 */
#include "tests/support/program_run.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/temporary_folder.h"

namespace vn::test {

std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

ProgramRun run_command(const std::string& command_line) {
    TemporaryFolder folder;
    const std::string out = (folder / "out").string();
    const std::string err = (folder / "err").string();
    // The parentheses make the redirections cover the whole line: in a; b both commands are
    // captured.
    const std::string command =
        "(" + command_line + ") >" + shell_quoted(out) + " 2>" + shell_quoted(err);
    const int raw = std::system(command.c_str());
    const auto text = [](const std::vector<uint8_t>& bytes) {
        return std::string(bytes.begin(), bytes.end());
    };
    // The files are read before folder goes out of scope and deletes them.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text(TemporaryFolder::read(out)),
            text(TemporaryFolder::read(err))};
}

}  // namespace vn::test
