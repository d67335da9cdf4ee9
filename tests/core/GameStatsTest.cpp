/*
 * Checks which run statistics survive each kind of reset: after a win, after a loss and on a
 * revive. GameStats is static state shared by the whole process, so the fixture puts it back to
 * its start values before and after every test.
 */
#include <gtest/gtest.h>

#include "core/GameStats.h"
#include "core/Main.h"
#include "engine/storage/PreferenceStore.h"

namespace {

using hoop::GameStats;
using hoop::GameType;
using hoop::State;

class GameStatsTest : public testing::Test {
  protected:
    GameStatsTest() {
        engine::PreferenceStore::Instance().ResetInMemory();
        GameStats::ResetToStart();
    }
    ~GameStatsTest() override { GameStats::ResetToStart(); }
};

// The rows give the first and last index of each block of four challenges. Within a block the
// count rises with the index: ChallengeCollectBalls takes index minus 3, so 4 gives 1 and 7 gives
// 4, while ChallengeDestroyObstacles takes index minus 5, so 8 gives 3.
TEST_F(GameStatsTest, RegularPlatformsFollowTheKindOfRun) {
    struct Case {
        GameType type;
        int index;
        int platforms;
    };
    const Case cases[] = {
        {GameType::Normal, 0, 9},
        {GameType::ChallengeFnish, 0, 2},
        {GameType::ChallengeFnish, 3, 5},
        {GameType::ChallengeCollectBalls, 4, 1},
        {GameType::ChallengeCollectBalls, 7, 4},
        {GameType::ChallengeDestroyObstacles, 8, 3},
        {GameType::ChallengeDestroyObstacles, 11, 6},
        {GameType::ChallengeSnakeSize, 12, 1},
        {GameType::ChallengeSnakeSize, 15, 4},
    };
    for (const Case& c : cases) {
        GameStats::type = c.type;
        GameStats::challengeIndex = c.index;
        GameStats::Reset(false);
        EXPECT_EQ(GameStats::spawnCounterMax, c.platforms) << "challenge " << c.index;
    }
}

// Score and spawnDead behave in opposite ways: a win keeps the 120 points and clears the marker, a
// loss clears the 80 points and keeps it.
TEST_F(GameStatsTest, AWinCarriesTheScoreAndALossKeepsTheMarker) {
    hoop::Main::SetLevel(4);
    GameStats::score = 120;
    GameStats::spawnDead = 3;
    GameStats::Reset(true);
    EXPECT_EQ(GameStats::score, 120);
    EXPECT_EQ(GameStats::spawnDead, 0);

    GameStats::score = 80;
    GameStats::spawnDead = 3;
    GameStats::Reset(false);
    EXPECT_EQ(GameStats::score, 0);
    EXPECT_EQ(GameStats::spawnDead, 3);

    EXPECT_EQ(GameStats::state, State::Ended);
    // The level comes from the value stored through Main, not from anything set on GameStats here.
    EXPECT_EQ(GameStats::level, 4);
    EXPECT_EQ(GameStats::combo, 1);
    EXPECT_EQ(GameStats::spawnCounter, 0);
}

TEST_F(GameStatsTest, ResetLeavesWhatTheControllerOwns) {
    GameStats::spawnCounterTotal = 7;
    GameStats::spheresCount = 5;
    GameStats::ringMissed = true;
    GameStats::color = {0.1f, 0.2f, 0.3f, 1};
    // Unlike the fields above, these three flags must be cleared by the reset.
    GameStats::isFever = GameStats::isFinish = GameStats::revived = true;
    GameStats::Reset(false);
    EXPECT_EQ(GameStats::spawnCounterTotal, 7);
    EXPECT_EQ(GameStats::spheresCount, 5);
    EXPECT_TRUE(GameStats::ringMissed);
    EXPECT_EQ(GameStats::color, glm::vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FALSE(GameStats::isFever || GameStats::isFinish || GameStats::revived);
}

// A revive continues the same platform, so spawnCounter, score and isFinish stay, while the fever
// and ball counts start again.
TEST_F(GameStatsTest, ReviveKeepsThePlatformScoreAndBoss) {
    GameStats::spawnCounter = 10;
    GameStats::score = 300;
    GameStats::isFinish = true;
    GameStats::feverCounter = 2;
    GameStats::spheresIn = 4;
    GameStats::ResetRevive();
    EXPECT_EQ(GameStats::spawnCounter, 10);
    EXPECT_EQ(GameStats::score, 300);
    EXPECT_TRUE(GameStats::isFinish);
    EXPECT_TRUE(GameStats::revived);
    EXPECT_EQ(GameStats::feverCounter, 0);
    EXPECT_EQ(GameStats::spheresIn, 0);
    EXPECT_EQ(GameStats::state, State::Ended);
    EXPECT_EQ(GameStats::combo, 1);
}

}  // namespace
