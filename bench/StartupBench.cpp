// Start-up as a player meets it: the game's own process, from its start to its first frame
// presented through SDL's offscreen driver (`hooprun --frames 1`, which then exits).
//   hooprun_bench --benchmark_filter=Startup
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameTimes.h"

extern char** environ;

namespace {

// The game built beside this benchmark: build/app/hooprun for build/bench/hooprun_bench.
std::filesystem::path GameBinary() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path().parent_path() / "app" / "hooprun";
}

bool RunToFirstFrame(const std::string& binary, const std::string& dataDir) {
    std::vector<std::string> args = {binary, "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    const std::filesystem::path binary = GameBinary();
    if (binary.empty() || !std::filesystem::exists(binary)) {
        state.SkipWithError("the game binary is not beside the benchmark");
        return;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string dataDir = (std::filesystem::temp_directory_path() / "hooprun-bench-XXXXXX").string();
    if (!mkdtemp(dataDir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    bench::FrameTimes times(bench::FrameTimes::Clock::Wall);
    for (auto _ : state) {
        times.Start();
        const bool ok = RunToFirstFrame(binary.string(), dataDir);
        times.Stop();
        if (!ok) {
            state.SkipWithError("the game did not reach its first frame");
            break;
        }
    }
    times.Report(state);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
