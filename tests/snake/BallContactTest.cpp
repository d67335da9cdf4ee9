/*
 * Checks what happens to a chained ball or its snake when it meets a gap, a pick-up, a booster or
 * a target it sticks to. The gap test lets the driven player roll into a trigger and steps frames
 * until the chain shrinks, while the others call the snake's or ball's hit methods directly.
 * Score, counts and kind of run live in the static GameStats, which the cases set before they make
 * a player. Cases that share one world explode their player and step a frame before the next
 * begins.
 */
#include <gtest/gtest.h>

#include "SnakeWorld.h"

namespace {

using hoop::GameStats;
using hoop::GameType;
using testing_support::SnakeWorld;

class BallContacts : public SnakeWorld {
  protected:
    // Runs until the chain shrinks below `count` or time runs out.
    void RunUntilFewer(hoop::Snake* snake, std::size_t count, float seconds = 3.0f) {
        // At 60 steps a second the default 3 seconds allow 180 steps. Running out of time is not
        // reported here, so the caller has to assert that the ball was really lost.
        for (int i = 0; i < static_cast<int>(seconds * 60) && snake->spheres.size() >= count; ++i) Step();
    }
};

TEST_F(BallContacts, AGapSwallowsTheBall) {
    Floor(-5, 3);
    Floor(5, 30);
    engine::GameObject* gap = Gap(0.0f, 4.0f);
    hoop::Player* player = MakePlayer(2);
    hoop::Sphere* lead = player->snake1->spheres[0];
    // The lead starts at z = 0.5 and moves 10 units a second, so it reaches the gap around z = 4
    // well inside the time limit.
    RunUntilFewer(player->snake1, 2);
    ASSERT_TRUE(lead->exploded);
    EXPECT_EQ(lead->gameObject().layer(), hoop::layers::kFalling);
    // The falling ball changes its render queue, so it needs a material of its own: on the shared
    // one the change would show on the other balls too.
    EXPECT_NE(lead->mesh->material(), hoop::RunContext::Of(scene).sphereColorMaterial)
        << "its own material copy";
    EXPECT_EQ(lead->mesh->material()->renderQueue(), hoop::Sphere::kFallingQueue);
    EXPECT_EQ(hoop::RunContext::Of(scene).sphereColorMaterial->renderQueue(),
              engine::Material::kQueueGeometry);
    (void)gap;
    // The run stopped on the step that lost the ball, so these waits count from the fall: 2.0 s is
    // short of the 2.5 s delay, and 2.6 s is past it.
    StepSeconds(2.0f);
    EXPECT_FALSE(scene.pool().InPool(&lead->gameObject()));
    StepSeconds(0.6f);
    EXPECT_TRUE(scene.pool().InPool(&lead->gameObject())) << "back in the pool 2.5 s after the fall";
}

TEST_F(BallContacts, PickUpsAndBoostersScoreByKindOfRun) {
    struct Case {
        GameType type;
        bool fever;
        int pickupScore;
        int boosterBalls;
        int boosterScore;
    };
    // A pick-up scores in normal and ball-collecting runs but not in the other two challenges. A
    // booster scores one point per ball it adds, 5 normally and 2 in fever.
    const Case cases[] = {
        {GameType::Normal, false, 1, 5, 5},
        {GameType::Normal, true, 1, 2, 2},
        {GameType::ChallengeCollectBalls, false, 1, 5, 5},
        {GameType::ChallengeFnish, false, 0, 5, 5},
        {GameType::ChallengeDestroyObstacles, false, 0, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The expected values count from zero, so the totals of the previous case must go first;
        // state, type and fever are set after the reset so that it cannot undo them.
        GameStats::ResetToStart();
        GameStats::state = hoop::State::Playing;
        GameStats::type = c.type;
        GameStats::isFever = c.fever;
        hoop::Player* player = MakePlayer(1);
        hoop::Snake* snake = player->snake1;
        snake->Start();
        snake->HitSphereToCollect({0, 0, 1});
        EXPECT_EQ(GameStats::score, c.pickupScore);
        EXPECT_EQ(snake->spheres.size(), 2u);
        EXPECT_EQ(GameStats::spheresToCollectCount, 1);
        snake->HitBooster({0, 0, 1});
        EXPECT_EQ(GameStats::score, c.pickupScore + c.boosterScore);
        // One starting ball and one pick-up make 2, so a booster brings the chain to 7, or to 4 in
        // fever.
        EXPECT_EQ(snake->spheres.size(), 2u + c.boosterBalls);
        EXPECT_EQ(GameStats::spheresCount, 2 + c.boosterBalls);
        // MakePlayer set the speed to 10, so the 20 comes from the calls made on the snake since.
        EXPECT_EQ(player->initialSpeed, 20.0f);
        player->Explode();
        Step();
    }
}

TEST_F(BallContacts, ASnakeSizeChallengeCountsTheBallsInPlay) {
    GameStats::type = GameType::ChallengeSnakeSize;
    // The goal stays far above the 8 balls this test reaches.
    GameStats::challengeToScore = 100;
    hoop::Player* player = MakePlayer(3);
    EXPECT_EQ(GameStats::score, 3);
    player->snake1->HitBooster({0, 0, 0});
    // 3 balls and the booster's 5 give 8; points added on top of the count would give 13.
    EXPECT_EQ(GameStats::score, 8) << "each new ball sets the score to the count, over the booster's points";
}

// The ball ends up at the target's world up × 2 plus its world forward × 2.5, taken as its
// position under the target: a turned target turns where it lands, wherever the target stands.
TEST_F(BallContacts, StickPlacesTheBallByTheTargetsWorldDirections) {
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 local;
    };
    // Turned 90 degrees about y, the target's forward is world +x and its up is still +y, so 2 up
    // and 2.5 forward give (2.5, 2, 0). Tipped 90 degrees about x, up becomes +z and forward
    // becomes -y, which gives (0, -2.5, 2).
    const Case cases[] = {
        {"unturned", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 2.5f}},
        {"moved away", {3.0f, 1.0f, 8.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 2.5f}},
        {"turned 90 degrees", {0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {2.5f, 2.0f, 0.0f}},
        {"turned round", {1.0f, 0.0f, 4.0f}, {0.0f, 180.0f, 0.0f}, {0.0f, 2.0f, -2.5f}},
        {"tipped forward", {0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, {0.0f, -2.5f, 2.0f}},
        {"rolled", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}, {-2.0f, 0.0f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* target = scene.CreateObject("Target");
        target->transform().SetPositionAndRotation(c.position, engine::Transform::FromEuler(c.euler));
        hoop::Player* player = MakePlayer(3);
        hoop::Snake* snake = player->snake1;
        // A ball from the middle, so sticking has to take it out from between two others.
        hoop::Sphere* ball = snake->spheres[1];
        ball->Stick(target->transform());
        EXPECT_TRUE(ball->exploded);
        EXPECT_EQ(snake->spheres.size(), 2u);
        EXPECT_FALSE(ball->coll->enabled());
        // Leaving the chain and losing the collider are checked at once; the parent and the
        // resting place are checked after this wait.
        StepSeconds(0.3f);
        EXPECT_EQ(ball->transform().parent(), &target->transform());
        const glm::vec3 local = ball->transform().localPosition();
        EXPECT_NEAR(local.x, c.local.x, 1e-4f);
        EXPECT_NEAR(local.y, c.local.y, 1e-4f);
        EXPECT_NEAR(local.z, c.local.z, 1e-4f);
        player->Explode();
        Step();
    }
}

}  // namespace
