// Start-up of vn play on the program fixture, headless, up to the first frame: in the
// process (open the project, build the singletons and the main scene, step and draw once),
// and as a whole process (`vn play --headless --quit-after 0`), as a player starts it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/play_session.h"

extern char** environ;

namespace vn {
namespace {

const std::string kFixture = VN_SOURCE_DIR "/tests/fixtures/program";

// A folder for the player's data while a benchmark runs.
class UserDir {
public:
    UserDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vn-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~UserDir() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void BM_PlaySessionToFirstFrame(benchmark::State& state) {
    const UserDir user_dir;
    for (auto _ : state) {
        IoResult<std::unique_ptr<PlaySession>> session =
            PlaySession::open({.project = kFixture, .user_dir = user_dir.path(), .headless = true});
        if (!session.ok()) {
            state.SkipWithError(session.message().c_str());
            break;
        }
        MainLoop loop(*session.value(), {.quit_after = 0.0}, InputScriptPlayer(InputScript()));
        benchmark::DoNotOptimize(loop.run());
    }
}
BENCHMARK(BM_PlaySessionToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_VnPlayProcess(benchmark::State& state) {
    const UserDir user_dir;
    std::vector<std::string> words = {VN_PROGRAM,  "play",   "--headless", "--quit-after", "0",
                                      "--project", kFixture, "--user-dir", user_dir.path()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
            ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("vn play did not run to its end");
            break;
        }
    }
}
BENCHMARK(BM_VnPlayProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vn
