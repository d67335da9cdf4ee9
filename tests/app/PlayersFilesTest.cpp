#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "HooprunProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessRun;
using testing_support::ReadFile;
using testing_support::RunHooprun;
using testing_support::TempDir;

// Every file under `folder` by its path there, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? ReadFile(entry.path()) : "/";
    return files;
}

bool HasFiles(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && !fs::is_empty(folder, ec);
}

std::size_t Recordings(const fs::path& replays) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(replays)) count += entry.path().extension() == ".jsonl";
    return count;
}

TEST(PlayersFiles, WindowedBotRunsLeaveThePlayersFoldersAsTheyWereByteForByte) {
    TempDir dir;
    const fs::path home = dir.path() / "home";
    const fs::path data = home / ".local/share/hooprun";
    const fs::path cache = home / ".cache/hooprun";
    const std::string inHome = "env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME=" + home.string() +
                               " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";

    // A person plays: progress, the services' file, a recording of the run and baked glyphs.
    const ProcessRun played = RunHooprun("--frames 20 --seed 1", dir, inHome);
    ASSERT_EQ(played.status, 0) << played.err;
    ASSERT_EQ(Recordings(data / "replays"), 1u);
    ASSERT_TRUE(HasFiles(cache)) << "the glyphs are baked into the cache folder";
    // Four older runs of theirs beside it: a full folder, where one more recording would push
    // the oldest out.
    const fs::path recording = fs::directory_iterator(data / "replays")->path();
    for (int i = 1; i <= 4; ++i)
        fs::copy_file(recording,
                      data / "replays" / ("run-20260101-120000-00" + std::to_string(i) + ".jsonl"));
    const auto dataBefore = Snapshot(data);
    const auto cacheBefore = Snapshot(cache);

    // The bots, the README's screenshot run among them, play on stores of their own.
    const std::string bots[] = {"--autopilot --frames 60 --seed 2", "--autopilot=random --frames 60 --seed 3",
                                "--autopilot --seed 1 --frames 60 --screenshot " + dir.File("shot.png")};
    for (const std::string& bot : bots) {
        SCOPED_TRACE(bot);
        const ProcessRun run = RunHooprun(bot, dir, inHome);
        ASSERT_EQ(run.status, 0) << run.err;
    }
    ASSERT_TRUE(fs::is_regular_file(dir.File("shot.png")));
    EXPECT_EQ(Snapshot(data), dataBefore);
    EXPECT_EQ(Snapshot(cache), cacheBefore);
    EXPECT_EQ(Recordings(data / "replays"), 5u);
}

TEST(PlayersFiles, TheGlyphCacheFollowsAnAbsoluteXdgCacheHomeAndIgnoresARelativeOne) {
    TempDir dir;
    const fs::path home = dir.path() / "home";
    fs::create_directories(dir.path() / "cwd");
    for (const std::string& xdg : {dir.File("xdg-cache"), std::string("relative-cache")}) {
        SCOPED_TRACE(xdg);
        const std::string environment =
            "cd " + dir.File("cwd") + " && env -u XDG_DATA_HOME HOME=" + home.string() +
            " XDG_CACHE_HOME=" + xdg + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
        const ProcessRun run = RunHooprun("--frames 5 --seed 1", dir, environment);
        ASSERT_EQ(run.status, 0) << run.err;
    }
    EXPECT_TRUE(HasFiles(dir.path() / "xdg-cache/hooprun"));
    EXPECT_TRUE(HasFiles(home / ".cache/hooprun")) << "the relative value is ignored";
    // (Mesa's shader cache does follow the relative value there: that one is the driver's.)
    EXPECT_FALSE(fs::exists(dir.path() / "cwd/relative-cache/hooprun")) << "nothing under the current folder";
    EXPECT_FALSE(fs::exists(home / ".local/share/hooprun/glyphs")) << "a cache is not the player's data";
}

}  // namespace
