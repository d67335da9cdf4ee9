#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HooprunProcess.h"
#include "engine/storage/DataFolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessRun;
using testing_support::ReadFile;
using testing_support::RunHooprun;
using testing_support::RunProgram;
using testing_support::Said;
using testing_support::TempDir;

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
        ASSERT_EQ(RunHooprun("--headless --frames 5 --start-level 4 --data-dir " + data, dir).status, 0);
        const std::string before = ReadFile(data + "/prefs.sqlite");
        chmod(dir.path().c_str(), 0755);
        chmod(data.c_str(), 0555);
        chmod((data + "/prefs.sqlite").c_str(), 0444);
        // Permissions do not bind root, so as root the game runs as nobody.
        const std::string asUser =
            geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
        // Asked through env, as setpriv itself may still reach what the user cannot.
        const auto userRuns = [&](const std::string& program) {
            return asUser.empty() || RunProgram(program, "--version", dir, asUser + "env ").status == 0;
        };
        std::string program = HOOPRUN_BIN;
        if (!userRuns(program)) {
            // The checkout may lie in a private folder (a home, a mktemp -d): the user gets a copy.
            program = dir.File("bin/hooprun");
            fs::create_directory(dir.path() / "bin");
            chmod((dir.path() / "bin").c_str(), 0755);
            fs::copy_file(HOOPRUN_BIN, program, fs::copy_options::overwrite_existing);
            chmod(program.c_str(), 0755);
        }
        if (!userRuns(program)) {
            chmod(data.c_str(), 0755);
            GTEST_SKIP() << "an unprivileged user cannot run the game from " << dir.path()
                         << " (the temp folder is private to its owner: " << fs::temp_directory_path() << ")";
        }
        const bool headless = mode.env.empty();
        const std::string args =
            headless ? "--headless --autopilot --seed 4 --levels 1" : "--frames 10 --seed 4";
        const ProcessRun run = RunProgram(program, args + " --data-dir " + data, dir, asUser + mode.env);
        chmod(data.c_str(), 0755);
        EXPECT_EQ(run.status, 0) << mode.name << ": " << run.err;
        EXPECT_EQ(Count(run.err, "cannot be written"), 1u) << mode.name << ": " << run.err;
        if (headless) {
            EXPECT_NE(run.out.find("\"attempts\":1"), std::string::npos) << run.out;
        }
        EXPECT_TRUE(ReadFile(data + "/prefs.sqlite") == before) << mode.name;
    }
}

// Homes are often reached through a link (/home on another disk): only the store file itself may
// not be one.
TEST(DataFolder, AFolderReachedThroughASymbolicLinkKeepsItsProgress) {
    TempDir dir;
    fs::create_directory(dir.path() / "disk");
    fs::create_directory_symlink(dir.path() / "disk", dir.path() / "home");
    const std::string data = dir.File("home/player/hooprun");
    ASSERT_EQ(RunHooprun("--headless --frames 5 --start-level 6 --data-dir " + data, dir).status, 0);
    const ProcessRun again = RunHooprun("--headless --frames 5 --data-dir " + data, dir);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(Said(again.err), "");
    EXPECT_NE(again.out.find("\"store\":\"" + data + "/prefs.sqlite\""), std::string::npos) << again.out;
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "disk/player/hooprun/prefs.sqlite"));
}

// A lock that is a link or a FIFO cannot keep a second game out: neither game may use the folder.
TEST(DataFolder, ALockThatIsNotAPlainFileLeavesTheFolderAlone) {
    struct Case {
        const char* name;
        void (*make)(const std::string& lock, const std::string& elsewhere);
    };
    const Case cases[] = {
        {"a symbolic link",
         [](const std::string& lock, const std::string& elsewhere) {
             testing_support::WriteFile(elsewhere, "");
             fs::create_symlink(elsewhere, lock);
         }},
        {"a FIFO", [](const std::string& lock, const std::string&) { mkfifo(lock.c_str(), 0600); }},
    };
    for (const Mode& mode : kModes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode.name) + ", " + c.name);
            TempDir dir;
            const std::string data = dir.File("data");
            fs::create_directory(data);
            c.make(data + "/hooprun.lock", dir.File("elsewhere"));
            const ProcessRun run = RunHooprun(std::string(mode.args) + " --data-dir " + data, dir, mode.env);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(Count(Said(run.err), "\n"), 1u) << run.err;
            EXPECT_NE(run.err.find("hooprun.lock"), std::string::npos) << run.err;
            if (mode.env.empty()) {
                EXPECT_NE(run.out.find("\"store\":\"memory\""), std::string::npos) << run.out;
            }
            EXPECT_FALSE(fs::exists(data + "/prefs.sqlite")) << "the store was not touched";
            EXPECT_FALSE(fs::exists(data + "/replays")) << "nor are the window's recordings kept there";
        }
}

// A bot in a window plays on a store of its own, and its recordings go with that store: the
// player's last runs are neither pruned nor joined by the bot's.
TEST(DataFolder, ABotInAWindowKeepsItsRecordingsOutOfThePlayersFolder) {
    TempDir dir;
    const std::string home = dir.File("home");
    const std::string player = home + "/.local/share/hooprun/replays";
    fs::create_directories(player);
    for (int i = 0; i < 5; ++i)
        testing_support::WriteFile(player + "/run-20260101-000000-00" + std::to_string(i) + ".jsonl", "{}\n");
    const std::vector<std::string> before = Names(player);
    const ProcessRun run =
        RunHooprun("--autopilot --seed 2 --frames 10", dir,
                   "env -u XDG_DATA_HOME HOME=" + home + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Names(player), before);
}

}  // namespace
