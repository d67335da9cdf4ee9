// Start-up as a player meets it: the game's own process, from its start to its first frame
// presented through SDL's offscreen driver (`hooprun --frames 1`, which then exits), on a data
// folder used before and on an empty one.
//   hooprun_bench --benchmark_filter=Start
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

std::string NewDataFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "hooprun-bench-XXXXXX").string();
    return mkdtemp(folder.data()) ? folder : std::string();
}

// `cold`: every start on an empty data folder, as a first run meets it (no glyphs baked yet, new
// stores); else one folder for all, as every later start meets it.
void StartupToFirstFrame(benchmark::State& state, bool cold) {
    const std::filesystem::path binary = GameBinary();
    if (binary.empty() || !std::filesystem::exists(binary)) {
        state.SkipWithError("the game binary is not beside the benchmark");
        return;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string shared = cold ? std::string() : NewDataFolder();
    // The warm starts find what an earlier start left.
    if (!cold && !shared.empty() && !RunToFirstFrame(binary.string(), shared)) shared.clear();
    bench::FrameTimes times(bench::FrameTimes::Clock::Wall);
    for (auto _ : state) {
        const std::string dataDir = cold ? NewDataFolder() : shared;
        if (dataDir.empty()) {
            state.SkipWithError("no temporary folder");
            break;
        }
        times.Start();
        const bool ok = RunToFirstFrame(binary.string(), dataDir);
        times.Stop();
        if (cold) std::filesystem::remove_all(dataDir);
        if (!ok) {
            state.SkipWithError("the game did not reach its first frame");
            break;
        }
    }
    times.Report(state);
    if (!shared.empty()) std::filesystem::remove_all(shared);
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    StartupToFirstFrame(state, false);
}
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    StartupToFirstFrame(state, true);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
