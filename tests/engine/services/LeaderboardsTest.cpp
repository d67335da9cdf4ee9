/*
 * Tests leaderboards that are kept locally in a preference store, with one best score per board
 * under the key "leaderboard:" plus the board's id. Signing in comes first, as a report is refused
 * without it, while loading needs no sign-in. Results arrive through callbacks, which the tests
 * use to collect answers. The fixture's store is never opened, so nothing touches the disk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/services/Leaderboards.h"
#include "engine/storage/PreferenceStore.h"

namespace {

using engine::Leaderboards;

class LeaderboardsTest : public ::testing::Test {
  protected:
    // The callback writes to locals by reference, so this works because the answer comes before
    // LoadScores returns. The count makes sure it comes exactly once.
    std::vector<Leaderboards::Entry> Load(const Leaderboards& boards, const std::string& id) {
        std::vector<Leaderboards::Entry> loaded;
        int calls = 0;
        boards.LoadScores(id, [&](std::vector<Leaderboards::Entry> entries) {
            loaded = std::move(entries);
            ++calls;
        });
        EXPECT_EQ(calls, 1);
        return loaded;
    }

    engine::PreferenceStore store;  // in memory: never opened
    // Must follow the store, which it is built from.
    Leaderboards boards{store};
};

TEST_F(LeaderboardsTest, SignInSucceedsLocallyAndCallsBackOnce) {
    std::vector<bool> answers;
    EXPECT_FALSE(boards.IsAuthenticated());
    boards.Authenticate([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(boards.IsAuthenticated());
}

TEST_F(LeaderboardsTest, FailedSignInRefusesReportsAndKeepsNothing) {
    boards.SetSignInFails(true);
    std::vector<bool> answers;
    boards.Authenticate([&](bool success) { answers.push_back(success); });
    // The refusal is reported through the callback as false, so a caller is told that the score
    // was not taken.
    boards.ReportScore(500, "app.score", [&](bool taken) { answers.push_back(taken); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(boards.IsAuthenticated());
    EXPECT_FALSE(store.HasKey("leaderboard:app.score"));
    EXPECT_TRUE(Load(boards, "app.score").empty());
}

TEST_F(LeaderboardsTest, OnlyABetterScoreReplacesTheKeptOne) {
    boards.Authenticate({});
    // The reports run in turn against one board, so each row starts from the score kept by the row
    // above. 5,000,000,000 does not fit in the stored 32 bits and is capped at INT32_MAX instead
    // of wrapping round.
    struct Case {
        std::int64_t report;
        std::int32_t kept;
    };
    // The first report is kept even when it is negative; ties and lower scores change nothing.
    const Case cases[] = {
        {-20, -20}, {300, 300}, {120, 300}, {300, 300}, {301, 301}, {0, 301}, {5'000'000'000, INT32_MAX}};
    for (const Case& c : cases) {
        bool taken = false;
        boards.ReportScore(c.report, "app.score", [&](bool ok) { taken = ok; });
        // True even when the score is too low to be kept: it means the report was accepted, not
        // that it is a new best.
        EXPECT_TRUE(taken);
        EXPECT_EQ(store.GetInt("leaderboard:app.score"), c.kept) << "after reporting " << c.report;
    }
    EXPECT_FALSE(store.hasPendingChanges()) << "a new best is saved at once";
}

TEST_F(LeaderboardsTest, BoardsAreKeptApartAndSurviveANewSession) {
    boards.Authenticate({});
    EXPECT_TRUE(Load(boards, "app.level").empty());
    boards.ReportScore(12, "app.level");
    boards.ReportScore(900, "app.score");

    // This instance never signs in, yet it reads the scores that the first one left in the store.
    Leaderboards later(store);  // a restart over the same store
    const auto level = Load(later, "app.level");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].score, 12);
    EXPECT_EQ(level[0].player, Leaderboards::localPlayer);
    EXPECT_EQ(level[0].rank, 1);
    EXPECT_EQ(Load(later, "app.score").at(0).score, 900);
}

TEST_F(LeaderboardsTest, ADamagedKeptValueIsReplacedByTheNextReport) {
    store.SetString("leaderboard:app.score", "not a number");
    EXPECT_TRUE(Load(boards, "app.score").empty());
    boards.Authenticate({});
    // A negative score shows that the damaged value counts as no score at all. Read as 0, it would
    // beat -3 and stay.
    boards.ReportScore(-3, "app.score");
    // The fallback of 99 would appear here if the key still held no number.
    EXPECT_EQ(store.GetInt("leaderboard:app.score", 99), -3);
}

TEST_F(LeaderboardsTest, ShowLeaderboardsOpensTheAttachedDisplay) {
    boards.ShowLeaderboards();  // no display yet: nothing happens
    int shown = 0;
    boards.SetDisplay([&] { ++shown; });
    boards.ShowLeaderboards();
    EXPECT_EQ(shown, 1);
}

}  // namespace
