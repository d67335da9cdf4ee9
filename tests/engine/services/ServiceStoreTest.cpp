/*
 * Checks that the premium flag and the leaderboard scores live in a store file of their own, apart
 * from the game's progress, and that MoveServiceKeys carries them over from a game file that still
 * holds them. Both stores are shared by the whole process, so every test opens them on files in a
 * temporary folder and the fixture resets them afterwards. The failure tests take one path: save
 * the flag in the game's file, make the services' file unusable, move, then reopen the game's file
 * and look for the flag.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/Leaderboards.h"
#include "engine/services/OfflinePublisher.h"
#include "engine/services/PublisherProvider.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

using engine::PreferenceStore;
using engine::ServiceStore;

class ServiceStoreTest : public testing::Test {
  protected:
    // An ASSERT in a helper leaves only the helper: a failed open marks the test as failed, but
    // the calling test runs on.
    void OpenBoth() {
        ASSERT_TRUE(game().Open(dir.File("prefs.sqlite")));
        ASSERT_TRUE(ServiceStore().Open(dir.File(engine::serviceStoreFile)));
    }
    // The stores outlive the test object, so without the reset the next test would start with this
    // one's keys. TearDown runs before dir is destroyed, so the folder still exists here.
    void TearDown() override {
        game().ResetInMemory();
        ServiceStore().ResetInMemory();
    }
    static PreferenceStore& game() { return PreferenceStore::Instance(); }

    testing_support::TempDir dir;
};

TEST_F(ServiceStoreTest, DeletingEveryGameKeyLeavesPremiumAndLeaderboards) {
    OpenBoth();
    game().SetInt("level", 12);
    game().SetString("challengesWon", R"({"ToWrap":[3]})");
    game().Save();
    auto provider = engine::MakePublisherProvider("desktop");
    provider->EnablePremium();
    auto& boards = engine::Leaderboards::Instance();
    boards.Authenticate({});
    boards.ReportScore(640, "app.score");
    ServiceStore().Save();
    // A service key that slipped into the game's store would be lost by the DeleteAll below.
    for (const std::string& key : game().Keys()) EXPECT_TRUE(key == "level" || key == "challengesWon") << key;

    game().DeleteAll();
    game().Save();
    // Closing and reopening makes the expectations read what reached the files, not what was still
    // in memory.
    game().Close();
    ServiceStore().Close();
    OpenBoth();
    EXPECT_TRUE(game().Keys().empty());
    // The provider is made anew and under another name than the one that enabled premium, so the
    // flag can only come from the store.
    EXPECT_TRUE(engine::MakePublisherProvider("offline")->premium()) << "premium is the services' to keep";
    EXPECT_EQ(ServiceStore().GetInt(engine::Leaderboards::StoreKey("app.score")), 640);
}

TEST_F(ServiceStoreTest, AnOlderStoreHandsItsServiceKeysOverAndKeepsTheGames) {
    OpenBoth();
    game().SetInt(engine::OfflinePublisher::premiumKey, 1);
    game().SetInt(engine::Leaderboards::StoreKey("app.score"), 300);
    game().SetInt(engine::Leaderboards::StoreKey("app.level"), 4);
    game().SetInt("level", 4);
    game().SetInt("leaderboardsSeen", 1);  // a game key that only looks alike
    // The same key now holds 300 in the game's store and 900 in the services'. The move must drop
    // the 300, while "app.level" has no rival and is carried over.
    ServiceStore().SetInt(engine::Leaderboards::StoreKey("app.score"), 900);

    engine::MoveServiceKeys(game(), ServiceStore());
    EXPECT_EQ(game().Keys(), (std::vector<std::string>{"leaderboardsSeen", "level"}));
    EXPECT_EQ(ServiceStore().GetInt(engine::OfflinePublisher::premiumKey), 1);
    EXPECT_EQ(ServiceStore().GetInt(engine::Leaderboards::StoreKey("app.score")), 900)
        << "the services' own value is newer";
    EXPECT_EQ(ServiceStore().GetInt(engine::Leaderboards::StoreKey("app.level")), 4);

    engine::MoveServiceKeys(game(), ServiceStore());
    EXPECT_EQ(game().Keys().size(), 2u) << "a second start moves nothing";
}

// The purchase must survive whatever sits where the services' file should be: until that file has
// committed the keys, the game's file keeps them.
TEST_F(ServiceStoreTest, KeysStayInTheGamesFileWhenTheServicesFileCannotTakeThem) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& f) { fs::create_directory(f); }},
#ifndef __EMSCRIPTEN__  // node's file system, under the browser build's tests, makes no FIFOs
        {"a FIFO", [](const std::string& f) { mkfifo(f.c_str(), 0600); }},
#endif
    };
    const std::string premium = engine::OfflinePublisher::premiumKey;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir folder;
        const std::string gameFile = folder.File("prefs.sqlite");
        const std::string servicesFile = folder.File(engine::serviceStoreFile);
        ASSERT_TRUE(game().Open(gameFile));
        game().SetInt(premium, 1);
        ASSERT_TRUE(game().Save());
        c.make(servicesFile);
        // The result is not asserted: the test is about the key's fate, whatever Open answers for
        // such a path.
        ServiceStore().Open(servicesFile);

        engine::MoveServiceKeys(game(), ServiceStore());
        // The key has to come back from the file; a value left in memory would prove nothing.
        game().Close();
        ServiceStore().ResetInMemory();
        ASSERT_TRUE(game().Open(gameFile));
        EXPECT_EQ(game().GetInt(premium), 1) << "the remove-ads purchase is still stored";
        game().ResetInMemory();
    }
}

// The trigger is added only after both stores are open, so the refusal first shows when the moved
// keys are saved. A move that removed the game's copy before that save succeeded would lose the
// purchase.
TEST_F(ServiceStoreTest, ARefusedSaveOfTheServicesFileKeepsTheKeysInTheGamesFile) {
    OpenBoth();
    const std::string premium = engine::OfflinePublisher::premiumKey;
    game().SetInt(premium, 1);
    ASSERT_TRUE(game().Save());
    // Another program makes the services' file refuse every new row after the game opened it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File(engine::serviceStoreFile).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);
    engine::MoveServiceKeys(game(), ServiceStore());
    game().Close();
    ASSERT_TRUE(game().Open(dir.File("prefs.sqlite")));
    EXPECT_EQ(game().GetInt(premium), 1);
}

}  // namespace
