#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HooprunProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessRun;
using testing_support::RunHooprun;
using testing_support::Said;
using testing_support::TempDir;

// 02:30 on the last Sunday of March does not exist in Berlin: the run takes 03:30 and says so.
TEST(StartOptions, ANowThatAClockChangeSkipsSaysWhichTimeTheRunTook) {
    if (!fs::exists("/usr/share/zoneinfo/Europe/Berlin"))
        GTEST_SKIP() << "no time zone data for Europe/Berlin";
    TempDir dir;
    const std::string berlin = "env TZ=Europe/Berlin ";
    const ProcessRun gap = RunHooprun("--headless --frames 3 --now 2027-03-28T02:30", dir, berlin);
    EXPECT_EQ(gap.status, 0);
    EXPECT_EQ(Said(gap.err),
              "hooprun: --now 2027-03-28T02:30 does not exist here (the clock skips it); playing from "
              "2027-03-28T03:30\n");
    for (const char* moment : {"2027-03-28T01:59", "2027-03-28T03:00", "2027-10-31T02:30"}) {
        SCOPED_TRACE(moment);
        const ProcessRun run = RunHooprun("--headless --frames 3 --now " + std::string(moment), dir, berlin);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(Said(run.err), "") << "a time that exists, once or twice, is taken as it is";
    }
}

TEST(StartOptions, AScreenshotAloneEndsOnceItIsTaken) {
    TempDir dir;
    const std::string shot = dir.File("shot.png");
    // Without an end of its own the run would wait for a person to close the window.
    const ProcessRun run = RunHooprun("--screenshot " + shot + " --data-dir " + dir.File("data"), dir,
                                      "timeout 300 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(shot));
}

}  // namespace
