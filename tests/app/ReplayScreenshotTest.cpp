#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HooprunProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::ProcessRun;
using testing_support::RunHooprun;
using testing_support::TempDir;

struct Image {
    int width = 0;
    int height = 0;
    // The image library allocates the pixels, so its own function frees them. The pointer is null
    // when loading failed.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

Image Load(const std::string& path) {
    Image image;
    int channels = 0;
    // Four channels are asked for whatever the file holds, so the comparison can step by four
    // bytes; `channels` receives the file's own count and is not used.
    image.pixels.reset(stbi_load(path.c_str(), &image.width, &image.height, &channels, 4));
    return image;
}

// How many pixels of two images differ in any channel; -1 when they cannot be compared.
long DifferentPixels(const std::string& a, const std::string& b) {
    const Image x = Load(a), y = Load(b);
    // A missing or unreadable picture gives -1, which fails both the tests for 0 and the test for
    // more than 1000.
    if (!x.pixels || !y.pixels || x.width != y.width || x.height != y.height) return -1;
    long differing = 0;
    const long count = static_cast<long>(x.width) * x.height;
    for (long i = 0; i < count; ++i)
        for (int c = 0; c < 4; ++c)
            if (x.pixels.get()[i * 4 + c] != y.pixels.get()[i * 4 + c]) {
                // A pixel counts once, however many of its channels differ.
                ++differing;
                break;
            }
    return differing;
}

// Until frame 420 a bot's first platform has the chain rolling over a lit, moving scene: a frame
// off, or a ball off by a little, shows in many pixels.
constexpr const char* kRun = "--autopilot --seed 3 --frames 420";

// Runs of the real game, each with a data folder of its own under one temporary folder.
class WindowedRuns : public testing::Test {
  protected:
    // The variable is inherited by the programs this process starts, so windowed runs need no
    // display.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ProcessRun Run(const std::string& args, const std::string& data) {
        return RunHooprun(args + " --data-dir " + dir.File(data), dir);
    }
    TempDir dir;
};

class ReplayScreenshot : public WindowedRuns {};

// The screenshots of replays compared with those of one windowed run. Under ctest that run is a
// test of its own, made once into the folder HOOPRUN_REPLAY_ORIGINAL names, and the comparisons then
// run side by side; run alone, each comparison makes the run for itself.
class ReplayScreenshotOfTheWindow : public WindowedRuns {
  protected:
    // The windowed run, recorded to window.jsonl, its last frame shot to original.png, in `folder`.
    void MakeOriginal(const std::string& folder) {
        const ProcessRun original = Run(std::string(kRun) + " --record " + folder + "/window.jsonl" +
                                            " --screenshot " + folder + "/original.png",
                                        "a");
        ASSERT_EQ(original.status, 0) << original.err;
        ASSERT_TRUE(std::filesystem::exists(folder + "/window.jsonl"));
        ASSERT_TRUE(std::filesystem::exists(folder + "/original.png"));
    }
    // Where the windowed run's files are, made here unless ctest made them.
    void UseOriginal() {
        if (const char* shared = std::getenv("HOOPRUN_REPLAY_ORIGINAL")) {
            original = shared;
            return;
        }
        original = dir.path().string();
        MakeOriginal(original);
    }
    std::string Original(const char* name) const { return original + "/" + name; }
    std::string original;
};

TEST_F(ReplayScreenshotOfTheWindow, TheWindowedRunRecordsItselfAndShootsItsLastFrame) {
    const char* shared = std::getenv("HOOPRUN_REPLAY_ORIGINAL");
    const std::string folder = shared ? shared : dir.path().string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    MakeOriginal(folder);
}

TEST_F(ReplayScreenshotOfTheWindow, AWindowedReplayOfAHeadlessRecordingEndsOnTheOriginalWindowedRunsFrame) {
    ASSERT_NO_FATAL_FAILURE(UseOriginal());
    const ProcessRun headless =
        Run(std::string("--headless ") + kRun + " --record " + dir.File("headless.jsonl"), "b");
    ASSERT_EQ(headless.status, 0) << headless.err;

    const ProcessRun replay =
        Run("--replay " + dir.File("headless.jsonl") + " --screenshot " + dir.File("replay.png"), "c");
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(DifferentPixels(Original("original.png"), dir.File("replay.png")), 0);
}

TEST_F(ReplayScreenshotOfTheWindow, TheWindowsOwnRecordingReplaysToItsLastFrame) {
    ASSERT_NO_FATAL_FAILURE(UseOriginal());
    const ProcessRun own =
        Run("--replay " + Original("window.jsonl") + " --screenshot " + dir.File("own.png"), "d");
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(DifferentPixels(Original("original.png"), dir.File("own.png")), 0);
}

// The comparison sees a frame: the same replay stopped one frame short differs widely.
TEST_F(ReplayScreenshotOfTheWindow, AReplayStoppedAFrameEarlyDiffersFromTheOriginal) {
    ASSERT_NO_FATAL_FAILURE(UseOriginal());
    const ProcessRun early = Run(
        "--replay " + Original("window.jsonl") + " --frames 419 --screenshot " + dir.File("early.png"), "e");
    ASSERT_EQ(early.status, 0) << early.err;
    EXPECT_GT(DifferentPixels(Original("original.png"), dir.File("early.png")), 1000);
}

}  // namespace

TEST_F(ReplayScreenshot, AWindowedRunKeepsItselfUnderReplaysAndTheLastFewOnly) {
    // Seven runs into one data folder, so the two oldest recordings must be gone.
    for (int run = 0; run < 7; ++run) {
        const ProcessRun windowed = Run("--autopilot --seed 2 --frames 30", "data");
        ASSERT_EQ(windowed.status, 0) << windowed.err;
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "data" / "replays"))
        kept.push_back(entry.path().string());
    // Stops the test when the count is wrong, so back() below has an element to return.
    ASSERT_EQ(kept.size(), 5u);
    std::sort(kept.begin(), kept.end());
    // Sorted by name, the last file is the newest run. The replay uses another data folder.
    const ProcessRun replay = Run("--headless --replay " + kept.back(), "other");
    EXPECT_EQ(replay.status, 0) << replay.err;
    // The frame count was not given to the replay, so 30 can only come from the recording.
    EXPECT_NE(replay.out.find("\"frames\":30"), std::string::npos) << replay.out;
}
