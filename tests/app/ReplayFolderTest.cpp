#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ReplayFolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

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
    for (int i = 0; i < app::ReplayFolder::kKept + 3; ++i) {
        made.push_back(folder.StartRun());
        ASSERT_FALSE(made.back().empty());
        testing_support::WriteFile(made.back(), "{}\n");  // the run records itself
    }
    // Someone else's file in the folder is left alone and is no run.
    testing_support::WriteFile((dir.path() / "replays" / "notes.txt").string(), "mine");
    const std::vector<std::string> names = Names(dir.path() / "replays");
    ASSERT_EQ(names.size(), static_cast<std::size_t>(app::ReplayFolder::kKept) + 1);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const bool kept = i + app::ReplayFolder::kKept >= made.size();
        EXPECT_EQ(fs::exists(made[i]), kept) << made[i];
    }
    EXPECT_EQ(folder.Newest(), made.back()) << "runs of one second still sort as they came";
    EXPECT_EQ(folder.Newest(made.back()), made[made.size() - 2]);
    const std::vector<std::string> older = folder.NewestFirst(made.back());
    const std::vector<std::string> expected(made.rbegin() + 1, made.rbegin() + app::ReplayFolder::kKept);
    EXPECT_EQ(older, expected) << "the kept runs but the one left out, the newest first";
}

TEST(ReplayFolder, AFolderThatCannotBeMadeGivesNoFile) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.File("data"), "a file where the data folder should be");
    EXPECT_EQ(app::ReplayFolder(dir.path() / "data").StartRun(), "");
}

}  // namespace
