#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

extern char** environ;

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

// Starts a headless run that would go on for hours, with its output in `out`.
pid_t StartLongRun(const TempDir& dir, const std::string& out) {
    std::vector<std::string> args = {HOOPRUN_BIN,  "--headless",    "--seed",  "3",
                                     "--frames",   "100000000",     "--trace", dir.File("trace.jsonl"),
                                     "--data-dir", dir.File("data")};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, HOOPRUN_BIN, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

TEST(QuitSignals, InterruptTerminateAndHangUpEachEndTheRunTheOrderlyWayThenByTheSignal) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        TempDir dir;
        const std::string out = dir.File("out.txt");
        const pid_t pid = StartLongRun(dir, out);
        ASSERT_GT(pid, 0);
        // The trace file is opened after the handlers are in place: from then on a signal is
        // the run's to handle.
        int status = 0;
        bool exited = false;
        while (!std::filesystem::exists(dir.File("trace.jsonl")) && !exited) {
            exited = waitpid(pid, &status, WNOHANG) == pid;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(exited) << "the run ended before the signal";
        ASSERT_EQ(kill(pid, signal), 0);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Saved and summed up first, then ended by the signal, so that a shell sees 128 + the
        // signal (130 for Ctrl+C) and a loop over runs stops.
        ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        // The summary line is what an orderly end prints, after the store is saved.
        const auto summary = nlohmann::json::parse(ReadFile(out), nullptr, false);
        ASSERT_FALSE(summary.is_discarded()) << ReadFile(out);
        EXPECT_LT(summary["frames"].get<long long>(), 100000000);
        EXPECT_TRUE(std::filesystem::exists(dir.File("data/prefs.sqlite")));
    }
}

}  // namespace
