/*
 * Starts the real program on a data folder that another holder has locked, and on one that cannot
 * be written, then judges it by its exit status, its two output streams and the bytes of
 * prefs.sqlite. Both tests loop over kModes and make a new TempDir for each mode, so locks,
 * permissions and the stderr file of one mode do not reach the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "HooprunProcess.h"
#include "engine/storage/DataFolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessRun;
using testing_support::ReadFile;
using testing_support::RunHooprun;
using testing_support::TempDir;

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A window's start opens the stores while the window is made: both ways of running must meet the
// data folder alike.
struct Mode {
    const char* name;
    // Needs its trailing space when not empty, because RunHooprun joins it directly to the
    // program's path. The read-only test also takes an empty value to mean the headless mode.
    std::string env;   // before the program
    std::string args;  // a short run
};
const Mode kModes[] = {
    {"headless", "", "--headless --frames 10"},
    {"window", "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ", "--frames 10"},
};

TEST(DataFolder, ASecondGameOnTheSameFolderSaysSoInOneLineAndExitsOne) {
    for (const Mode& mode : kModes) {
        TempDir dir;
        const std::string data = dir.File("data");
        std::string error;
        ASSERT_TRUE(engine::MakeDataFolder(data, error)) << error;
        // Held by this process while the second one runs, so the second meets a folder in use.
        engine::DataFolderLock firstGame;
        ASSERT_EQ(firstGame.Acquire(data, error), engine::DataFolderLock::Result::Held) << error;

        const ProcessRun second = RunHooprun(mode.args + " --data-dir " + data, dir, mode.env);
        EXPECT_EQ(second.status, 1) << mode.name;
        EXPECT_TRUE(second.out.empty()) << mode.name;
        EXPECT_EQ(Count(second.err, "\n"), 1u) << mode.name << ": " << second.err;
        EXPECT_NE(second.err.find("another Hoop Run is already using"), std::string::npos) << second.err;
        // Only the folder was made here, so a store file could only come from the second process.
        EXPECT_FALSE(fs::exists(data + "/prefs.sqlite"))
            << mode.name << ": the second game touched the store";
    }
}

TEST(DataFolder, AReadOnlyFolderIsSaidOnceAndTheRunPlaysOn) {
    for (const Mode& mode : kModes) {
        TempDir dir;
        const std::string data = dir.File("data");
        // This run must come before the permissions change: it creates the store whose bytes are
        // compared at the end.
        ASSERT_EQ(RunHooprun("--headless --frames 5 --start-level 4 --data-dir " + data, dir).status, 0);
        const std::string before = ReadFile(data + "/prefs.sqlite");
        // The outer folder must let another user pass through to reach the data. Mode 0555 then
        // stops new files in the data folder, and 0444 stops writes to the existing store.
        chmod(dir.path().c_str(), 0755);
        chmod(data.c_str(), 0555);
        chmod((data + "/prefs.sqlite").c_str(), 0444);
        // Permissions do not bind root, so as root the game runs as nobody.
        const std::string asUser =
            geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
        // A trial run shows whether the switch of user works at all. The folder is made writable
        // again before the skip, which leaves the whole test, so that its contents can be deleted.
        if (!asUser.empty() && RunHooprun("--version", dir, asUser).status != 0) {
            chmod(data.c_str(), 0755);
            GTEST_SKIP() << "the game cannot run as an unprivileged user on this system";
        }
        const bool headless = mode.env.empty();
        const std::string args =
            headless ? "--headless --autopilot --seed 4 --levels 1" : "--frames 10 --seed 4";
        // The user switch goes first: setpriv starts env, which sets the variables and starts the
        // game.
        const ProcessRun run = RunHooprun(args + " --data-dir " + data, dir, asUser + mode.env);
        chmod(data.c_str(), 0755);
        EXPECT_EQ(run.status, 0) << mode.name << ": " << run.err;
        EXPECT_EQ(Count(run.err, "cannot be written"), 1u) << mode.name << ": " << run.err;
        if (headless) {
            EXPECT_NE(run.out.find("\"attempts\":1"), std::string::npos) << run.out;
        }
        EXPECT_TRUE(ReadFile(data + "/prefs.sqlite") == before) << mode.name;
    }
}

}  // namespace
