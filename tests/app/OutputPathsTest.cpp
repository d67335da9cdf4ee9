/*
 * Starts the game as a child process with output paths it has to refuse or cannot write to, and
 * judges each run by its exit status, its error text and the files on disk. The first test lets a
 * good run produce a recording and two store files, keeps their bytes in memory and compares them
 * again after each refused run. The second points each kind of output at a device that fails every
 * write. The cases of a test share one temporary directory, so damage done by one case also shows
 * up in those after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HooprunProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessRun;
using testing_support::ReadFile;
using testing_support::RunHooprun;
using testing_support::Said;
using testing_support::TempDir;

// True when the first newline is also the last character: "a\n" passes, while "a" and "a\nb\n"
// fail. The empty check has to come first, because size() - 1 wraps around to npos for an empty
// text and would then equal the failed find.
bool OneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

// An output that names an input or a store file would destroy it: the run is refused before any
// file is opened, and every file stays as it was.
TEST(OutputPaths, AnOutputOntoAnInputOrAStoreIsRefusedAndNothingIsTouched) {
    TempDir dir;
    const std::string data = dir.File("data");
    const std::string recording = dir.File("run.jsonl");
    // This run must succeed: it creates the recording and both store files that the cases below
    // aim at.
    ASSERT_EQ(RunHooprun("--headless --frames 30 --seed 2 --data-dir " + data + " --record " + recording, dir)
                  .status,
              0);
    // The link gives the recording a second name, so comparing path texts alone would not catch
    // that case.
    fs::create_symlink(recording, dir.File("alias.jsonl"));
    const std::string keptRecording = ReadFile(recording);
    const std::string keptStore = ReadFile(data + "/prefs.sqlite");
    const std::string keptServices = ReadFile(data + "/services.sqlite");
    // Each `says` is a fragment that must appear in the error text, which ties the refusal to the
    // right reason and not just to any failure.
    const struct {
        const char* name;
        std::string args;
        const char* says;
    } cases[] = {
        {"trace onto the replay", "--replay " + recording + " --trace " + recording, "--replay reads"},
        {"record onto the replay", "--replay " + recording + " --record " + recording, "--replay reads"},
        {"trace onto the replay by a link", "--replay " + recording + " --trace " + dir.File("alias.jsonl"),
         "--replay reads"},
        {"trace onto the store", "--frames 3 --data-dir " + data + " --trace " + data + "/prefs.sqlite",
         "the game's store"},
        {"record onto the services' store by another spelling",
         "--frames 3 --data-dir " + data + " --record " + data + "/../data/services.sqlite",
         "the game's store"},
        {"trace onto a store's journal",
         "--frames 3 --data-dir " + data + " --trace " + data + "/prefs.sqlite-journal", "the game's store"},
        {"trace and record into one file",
         "--frames 3 --trace " + dir.File("t") + " --record " + dir.File("t"), "give each its own file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun run = RunHooprun("--headless " + c.args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(OneLine(run.err)) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The contents are compared inside EXPECT_TRUE, so a mismatch does not print two whole
        // files.
        EXPECT_TRUE(ReadFile(recording) == keptRecording);
        EXPECT_TRUE(ReadFile(data + "/prefs.sqlite") == keptStore);
        EXPECT_TRUE(ReadFile(data + "/services.sqlite") == keptServices);
        // Merely opening these outputs would create them, so their absence shows that the refusal
        // came first.
        EXPECT_FALSE(fs::exists(data + "/prefs.sqlite-journal"));
        EXPECT_FALSE(fs::exists(dir.File("t")));
    }
}

// A full disk takes the open but no byte: the run says which file it could not write, in one
// line, and does not pass for a success.
TEST(OutputPaths, AnOutputThatCannotBeWrittenIsSaidAndTheRunFails) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    TempDir dir;
    const struct {
        const char* name;
        std::string args;
        // Text put in front of the command. The screenshot case is not headless, so it selects
        // SDL's offscreen video and dummy audio drivers to run without a display or sound device.
        std::string prefix;
        const char* says;
    } cases[] = {
        {"trace", "--headless --frames 30 --trace /dev/full", "",
         "writing the trace file '/dev/full' failed"},
        {"recording", "--headless --frames 30 --record /dev/full", "",
         "writing the recording '/dev/full' failed"},
        {"screenshot", "--frames 2 --screenshot /dev/full",
         "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ", "cannot write the screenshot '/dev/full'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun run = RunHooprun(c.args + " --data-dir " + dir.File("data"), dir, c.prefix);
        EXPECT_NE(run.status, 0);
        EXPECT_TRUE(OneLine(Said(run.err))) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace
