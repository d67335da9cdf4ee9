/*
 * Covers the player itself: how it shares balls between snakes, how its speed builds up, and what
 * ring verdicts do to the static GameStats. Where timing or splitting is tested, the player is
 * spawned without the driver, so tweens and timers run but nothing calls Move. The last two tests
 * use the fixture's driven player with a ready chain.
 */
#include <gtest/gtest.h>

#include "SnakeWorld.h"

namespace {

using hoop::GameStats;
using testing_support::SnakeWorld;

class PlayerTest : public SnakeWorld {};

TEST_F(PlayerTest, AFeverStreakSplitsTheBallsLeftHeavy) {
    struct Case {
        int balls;
        int streak;
        std::size_t left;
        std::size_t right;  // 0: one centred snake
    };
    // The left snake takes the odd ball: 3 balls split 2 and 1. A single ball cannot be split, and
    // without a streak the balls stay in one snake.
    const Case cases[] = {{3, 1, 2, 1}, {4, 2, 2, 2}, {1, 1, 1, 0}, {5, 0, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balls << " balls, streak " << c.streak);
        // Set before CreateSpheres, which decides on the split.
        GameStats::feverCounter = c.streak;
        engine::GameObject* object = scene.Spawn("Player", {0, 0, 0.5f});
        auto* player = object->GetComponent<hoop::Player>();
        player->CreateSpheres(c.balls, true);
        EXPECT_EQ(player->snake1->spheres.size(), c.left);
        EXPECT_EQ(GameStats::spheresCount, c.balls);
        if (c.right == 0) {
            EXPECT_EQ(player->snake2, nullptr);
            EXPECT_EQ(player->snake1->transform().localPosition().x, 0.0f);
        } else {
            ASSERT_NE(player->snake2, nullptr);
            EXPECT_EQ(player->snake2->spheres.size(), c.right);
            // The snakes stand 0.6 apart, which leaves 0.1 between two balls of diameter 0.5.
            EXPECT_FLOAT_EQ(player->snake1->transform().localPosition().x, -0.3f);
            EXPECT_FLOAT_EQ(player->snake2->transform().localPosition().x, 0.3f);
        }
        player->Explode();
        Step();
    }
}

TEST_F(PlayerTest, SpeedRampsByKindOfStartAndABoosterCutsIn) {
    engine::GameObject* object = scene.Spawn("Player", {0, 0, 0.5f});
    auto* player = object->GetComponent<hoop::Player>();
    player->StartMoving(true);
    EXPECT_TRUE(player->followCam);
    StepSeconds(0.45f);
    // A slow start holds the player still at first; after 0.45 s it has not begun to move.
    EXPECT_FALSE(player->isMoving);
    StepSeconds(2.0f);
    EXPECT_TRUE(player->isMoving);
    EXPECT_GT(player->initialSpeed, 1.0f);
    EXPECT_LT(player->initialSpeed, 10.0f) << "a slow start takes 4 s";
    player->BoosterActivate();
    EXPECT_EQ(player->initialSpeed, 20.0f);
    // By now 5.45 s have passed since the start, beyond the 4 s ramp, so a tween still running
    // would have pulled the speed back to 10.
    StepSeconds(3.0f);
    EXPECT_EQ(player->initialSpeed, 20.0f) << "the cut-off tween no longer writes";

    engine::GameObject* other = scene.Spawn("Player", {0, 0, 0.5f});
    auto* quick = other->GetComponent<hoop::Player>();
    quick->StartMoving(false);
    StepSeconds(1.1f);
    EXPECT_NEAR(quick->initialSpeed, 10.0f, 1e-4f);
}

TEST_F(PlayerTest, TheRingVerdictCountsScoreAndBalls) {
    hoop::Player* player = MakePlayer(4);
    player->HitRingIn();
    EXPECT_EQ(GameStats::score, 1);
    GameStats::isFever = true;
    player->HitRingIn();
    // In fever a ball through the ring is worth 2: 1 + 2 = 3.
    EXPECT_EQ(GameStats::score, 3);
    EXPECT_EQ(GameStats::spheresIn, 2);
    EXPECT_FALSE(GameStats::ringMissed);
    player->MissRingIn();
    EXPECT_TRUE(GameStats::ringMissed);
    // Hits and misses alike use up a ball: 4 - 2 hits - 1 miss = 1.
    EXPECT_EQ(GameStats::spheresCount, 1);

    GameStats::type = hoop::GameType::ChallengeCollectBalls;
    player->HitRingIn();
    // Fever is still on here, so the kind of run overrides its bonus too.
    EXPECT_EQ(GameStats::score, 3) << "a challenge scores nothing for the ring";
}

TEST_F(PlayerTest, NoBallTunnelsThroughAThinObstacleAtTopSpeed) {
    Floor(-5, 40);
    Box("Thin", {0.0f, 0.4f, 12.0f}, {4.0f, 0.8f, 0.1f}, hoop::layers::kObstacle);
    // At 60 steps a second, speed 20 moves the ball 0.33 a step, more than three times the wall's
    // depth of 0.1.
    hoop::Player* player = MakePlayer(1, 20.0f);
    hoop::Sphere* ball = player->snake1->spheres[0];
    StepSeconds(1.5f);
    EXPECT_TRUE(ball->exploded) << "the ball met the wall instead of passing through";
}

}  // namespace
