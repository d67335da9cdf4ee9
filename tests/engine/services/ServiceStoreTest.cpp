/*
 * Checks that the game's own keys and the keys of its services, premium and leaderboard scores,
 * live in two separate stores. One test wipes the game store and reopens both files to see that
 * the services' values survive; the other moves service keys out of a game store that still holds
 * them. Both stores outlive a single test, so each test has to leave them empty.
 */
#include <gtest/gtest.h>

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
    void OpenBoth() {
        ASSERT_TRUE(game().Open(dir.File("prefs.sqlite")));
        ASSERT_TRUE(ServiceStore().Open(dir.File(engine::serviceStoreFile)));
    }
    // Runs before the members are destroyed, so both stores have let go of their files by the time
    // dir goes away.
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
    // The provider and the leaderboards have written by now, and none of their keys may have
    // landed in the game store.
    for (const std::string& key : game().Keys()) EXPECT_TRUE(key == "level" || key == "challengesWon") << key;

    game().DeleteAll();
    // The deletion reaches the file only through Save; closing without it would bring the old keys
    // back on reopening.
    game().Save();
    game().Close();
    ServiceStore().Close();
    OpenBoth();
    EXPECT_TRUE(game().Keys().empty());
    EXPECT_TRUE(engine::MakePublisherProvider("offline")->premium()) << "premium is the services' to keep";
    EXPECT_EQ(ServiceStore().GetInt(engine::Leaderboards::StoreKey("app.score")), 640);
}

TEST_F(ServiceStoreTest, AnOlderStoreHandsItsServiceKeysOverAndKeepsTheGames) {
    game().SetInt(engine::OfflinePublisher::premiumKey, 1);
    game().SetInt(engine::Leaderboards::StoreKey("app.score"), 300);
    game().SetInt(engine::Leaderboards::StoreKey("app.level"), 4);
    game().SetInt("level", 4);
    game().SetInt("leaderboardsSeen", 1);  // a game key that only looks alike
    // The score now exists on both sides, 300 in the game store and 900 here. The move must keep
    // 900 and still remove the game's copy.
    ServiceStore().SetInt(engine::Leaderboards::StoreKey("app.score"), 900);

    engine::MoveServiceKeys(game(), ServiceStore());
    EXPECT_EQ(game().Keys(), (std::vector<std::string>{"leaderboardsSeen", "level"}));
    EXPECT_EQ(ServiceStore().GetInt(engine::OfflinePublisher::premiumKey), 1);
    EXPECT_EQ(ServiceStore().GetInt(engine::Leaderboards::StoreKey("app.score")), 900)
        << "the services' own value is newer";
    EXPECT_EQ(ServiceStore().GetInt(engine::Leaderboards::StoreKey("app.level")), 4);

    // With no service keys left to move, a repeat must change nothing, so it can run at each
    // start.
    engine::MoveServiceKeys(game(), ServiceStore());
    EXPECT_EQ(game().Keys().size(), 2u) << "a second start moves nothing";
}

}  // namespace
