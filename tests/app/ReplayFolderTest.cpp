/*
 * Checks how app::ReplayFolder names, lists and prunes recorded runs, using real files in a
 * temporary folder. StartRun hands back a path as a string and the test writes the file there
 * itself, since the listing and pruning work from what is on disk. An empty string means no run
 * could be started. The later tests prepare a folder first, blocked, linked or filled with planted
 * names, and then make a single StartRun call against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ReplayFolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Sorted because directory_iterator gives entries in no specified order, and two listings are
// compared as whole vectors.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplayFolder, KeepsTheLastFewRunsAndDropsTheOldestFirst) {
    testing_support::TempDir dir;
    const app::ReplayFolder folder(dir.path());
    EXPECT_FALSE(folder.Newest().has_value()) << "no folder yet";
    std::vector<std::string> made;
    // Going three past the limit forces pruning to happen more than once.
    for (int i = 0; i < app::ReplayFolder::kKept + 3; ++i) {
        made.push_back(folder.StartRun());
        ASSERT_FALSE(made.back().empty());
        testing_support::WriteFile(made.back(), "{}\n");  // the run records itself
    }
    // Someone else's file in the folder is left alone and is no run.
    testing_support::WriteFile((dir.path() / "replays" / "notes.txt").string(), "mine");
    const std::vector<std::string> names = Names(dir.path() / "replays");
    // The extra one is notes.txt, which must not count towards the limit.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(app::ReplayFolder::kKept) + 1);
    for (std::size_t i = 0; i < made.size(); ++i) {
        // True for the last kKept entries: were kKept 5, eight runs would be made and indexes 3 to
        // 7 kept, as 3 + 5 >= 8. Adding on the left avoids an unsigned subtraction.
        const bool kept = i + app::ReplayFolder::kKept >= made.size();
        EXPECT_EQ(fs::exists(made[i]), kept) << made[i];
    }
    EXPECT_EQ(folder.Newest(), made.back()) << "runs of one second still sort as they came";
    EXPECT_EQ(folder.Newest(made.back()), made[made.size() - 2]);
    const std::vector<std::string> older = folder.NewestFirst(made.back());
    // Starts one past the newest, the run left out, and stops after the oldest kept one, so it
    // holds kKept - 1 paths.
    const std::vector<std::string> expected(made.rbegin() + 1, made.rbegin() + app::ReplayFolder::kKept);
    EXPECT_EQ(older, expected) << "the kept runs but the one left out, the newest first";
}

TEST(ReplayFolder, AFolderThatCannotBeMadeGivesNoFile) {
    testing_support::TempDir dir;
    // A regular file at this path makes creating a directory there fail.
    testing_support::WriteFile(dir.File("data"), "a file where the data folder should be");
    EXPECT_EQ(app::ReplayFolder(dir.path() / "data").StartRun(), "");
}

TEST(ReplayFolder, AReplaysFolderThatIsALinkIsNeitherPrunedNorWritten) {
    testing_support::TempDir dir;
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directory(elsewhere);
    // More runs than the limit, so pruning through the link would show as missing names.
    for (int i = 0; i < app::ReplayFolder::kKept + 2; ++i)
        testing_support::WriteFile(
            (elsewhere / ("run-20260101-000000-00" + std::to_string(i) + ".jsonl")).string(), "{}\n");
    fs::create_directory(dir.path() / "data");
    fs::create_directory_symlink(elsewhere, dir.path() / "data" / "replays");
    const std::vector<std::string> before = Names(elsewhere);

    EXPECT_EQ(app::ReplayFolder(dir.path() / "data").StartRun(), "");
    EXPECT_EQ(Names(elsewhere), before) << "nothing deleted or added through the link";
}

// A run's number comes from the names in the folder, which anybody can write: the largest number
// there is must not overflow the next one.
TEST(ReplayFolder, ARunNumberAtTheLimitGivesAFreshName) {
    testing_support::TempDir dir;
    const fs::path replays = dir.path() / "replays";
    fs::create_directory(replays);
    // Every second the run could start in, so the test does not depend on when it runs.
    const auto now = std::chrono::system_clock::now();
    std::vector<std::string> planted;
    // The clock may tick between reading now and StartRun, so neighbouring seconds are planted
    // too.
    for (int s = -1; s <= 3; ++s) {
        const std::time_t t = std::chrono::system_clock::to_time_t(now + std::chrono::seconds(s));
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        planted.push_back((replays / ("run-" + std::string(stamp) + "-2147483647.jsonl")).string());
        testing_support::WriteFile(planted.back(), "{}\n");
    }
    const std::string next = app::ReplayFolder(dir.path()).StartRun();
    ASSERT_FALSE(next.empty());
    // StartRun only picks the name, so a path that already exists would be a planted file.
    EXPECT_FALSE(fs::exists(next)) << next;
    EXPECT_EQ(std::count(planted.begin(), planted.end(), next), 0);
}

}  // namespace
