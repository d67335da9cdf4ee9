/*
 * Follows a snake's chain through its life: the lead moves with the player, and the balls behind
 * are drawn along once their rope is taut. Large chains start with part of their balls made and
 * the rest waiting, so Count covers both while the spheres list holds the made ones. Further tests
 * take the chain up a ramp and into the air, hand the lead on when it is lost, and return the
 * balls to the pool. The fixture's driver moves the player each frame, so most checks come after
 * stepping, while handovers are also checked straight after the call.
 */
#include <gtest/gtest.h>

#include "SnakeWorld.h"

namespace {

using testing_support::SnakeWorld;

class Chain : public SnakeWorld {};

TEST_F(Chain, BallsStringOutAtTheRopeLengthBehindTheLeadWithoutPushing) {
    Floor(-5, 60);
    hoop::Player* player = MakePlayer(6);
    hoop::Snake* snake = player->snake1;
    ASSERT_EQ(snake->spheres.size(), 6u);
    EXPECT_EQ(hoop::GameStats::spheresCount, 6);
    // The lead covers 15 units in this time, far more than the 2.5 units that five ropes of 0.5
    // need to draw out.
    StepSeconds(1.5f);
    const auto& balls = snake->spheres;
    EXPECT_TRUE(balls[0]->isFirst);
    EXPECT_EQ(balls[0]->gameObject().layer(), hoop::layers::kLeadBall);
    for (std::size_t i = 1; i < balls.size(); ++i) {
        const glm::vec3 a = balls[i - 1]->transform().position();
        const glm::vec3 b = balls[i]->transform().position();
        // Distance is measured on the ground plane, leaving height out.
        EXPECT_NEAR(glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)), 0.5f, 0.02f) << "ball " << i;
        EXPECT_LT(b.z, a.z);
        EXPECT_EQ(balls[i]->gameObject().layer(), hoop::layers::kFollowBall);
    }
    EXPECT_NEAR(balls[0]->transform().position().z, player->transform().position().z, 1e-3f);
}

TEST_F(Chain, ABallCloserThanTheRopeWaitsWhereItIs) {
    Floor(-5, 20);
    // With speed 0 the driver does not carry the player along, so the translations below are the
    // whole movement.
    hoop::Player* player = MakePlayer(2, 0.0f);
    hoop::Sphere* tail = player->snake1->spheres[1];
    StepSeconds(0.5f);  // both balls start on the same spot: the rope is slack
    const glm::vec3 before = tail->transform().position();
    player->transform().Translate({0.0f, 0.0f, 0.3f}, true);
    Step();
    EXPECT_NEAR(tail->transform().position().z, before.z, 1e-3f) << "a slack rope does not pull";
    // The lead is now 0.3 + 0.5 = 0.8 from where both balls began, past the 0.5 rope, so the tail
    // is drawn along until 0.5 is left between them.
    player->transform().Translate({0.0f, 0.0f, 0.5f}, true);
    Step();
    const glm::vec3 lead = player->snake1->spheres[0]->transform().position();
    EXPECT_NEAR(glm::distance(lead, tail->transform().position()), 0.5f, 0.02f);
}

TEST_F(Chain, ABigSpawnWaitsOnThePileOutOfThePhysicsWorldUntilTheRopePullsEachBallOff) {
    Floor(-5, 200);
    hoop::Player* player = MakePlayer(300);  // as a level that starts with the balls of the last one
    hoop::Snake* snake = player->snake1;
    EXPECT_EQ(snake->Count(), 300u);
    EXPECT_EQ(hoop::GameStats::spheresCount, 300) << "counted at once";
    ASSERT_EQ(snake->spheres.size(), static_cast<std::size_t>(hoop::Snake::kMadePerFrame))
        << "the frame that adds them makes a few; the others wait on the tail";
    EXPECT_FALSE(snake->spheres[0]->folded) << "the lead has nothing under it";
    const glm::vec3 spawn = snake->spheres[1]->transform().position();
    EXPECT_EQ(snake->TailPosition(), spawn);
    for (std::size_t i = 1; i < snake->spheres.size(); ++i) {
        EXPECT_TRUE(snake->spheres[i]->folded) << "ball " << i;
        // A folded ball's collider belongs to no physics world, so the pile has no contacts among
        // its balls.
        EXPECT_EQ(snake->spheres[i]->coll->world(), nullptr) << "ball " << i;
    }

    StepSeconds(2.0f);  // the lead runs 20 units: about 40 balls are pulled off the pile
    ASSERT_EQ(snake->spheres.size(), 300u) << "all made by now, none lost";
    std::size_t unrolled = 0;
    for (std::size_t i = 1; i < snake->spheres.size(); ++i) {
        const hoop::Sphere& ball = *snake->spheres[i];
        EXPECT_FALSE(ball.exploded) << "ball " << i;
        // A ball is either still folded, unmoved and without contacts, or pulled off and held to
        // the checks below.
        if (ball.folded) {
            EXPECT_EQ(ball.transform().position(), spawn) << "a waiting ball stays on the pile";
            EXPECT_EQ(ball.coll->world(), nullptr);
            continue;
        }
        ++unrolled;
        // The number pulled off so far must equal the index: if ball 2 were still folded when ball
        // 3 had left, the count would be 2 at index 3.
        EXPECT_EQ(unrolled, i) << "balls leave the pile in chain order";
        EXPECT_NE(ball.coll->world(), nullptr) << "a pulled ball touches the world again";
        const glm::vec3 ahead = snake->spheres[i - 1]->transform().position();
        EXPECT_NEAR(glm::distance(ahead, ball.transform().position()), 0.5f, 0.02f) << "ball " << i;
        // The floor's top is at y = 0, so a resting ball's centre is one radius above it.
        EXPECT_NEAR(ball.transform().position().y, hoop::Sphere::kRadius, 1e-4f) << "on the platform";
    }
    // 20 units at 0.5 a ball give about 40; the bounds leave room for the start and for the balls
    // still being made.
    EXPECT_GT(unrolled, 30u);
    EXPECT_LT(unrolled, 45u);
}

TEST_F(Chain, BallsMadeLateFlyInWithTheOnesMadeAtOnceAndAPickUpQueuesBehindThem) {
    Floor(-5, 60);
    hoop::Player* player = MakePlayer(1, 0.0f);
    player->CreateSpheres(100, false);  // a new platform's chain, its balls flying in
    // Taken after CreateSpheres, so it is the new chain: the 101 below is its 100 balls and the
    // pick-up, without the ball MakePlayer made.
    hoop::Snake* snake = player->snake1;
    snake->HitSphereToCollect(glm::vec3(0.0f));
    EXPECT_EQ(snake->Count(), 101u);
    ASSERT_LT(snake->spheres.size(), 101u);
    // Long enough for the waiting balls to be made, yet short enough that the fly-in is still
    // going on.
    StepSeconds(0.2f);
    ASSERT_EQ(snake->spheres.size(), 101u);
    // The first 85 have no delay: all of them are as far along as the first, made at once.
    const glm::vec3 first = snake->spheres[0]->mesh->transform().localPosition();
    EXPECT_GT(glm::length(first), 0.1f) << "still flying";
    for (std::size_t i = 1; i < 85; ++i)
        EXPECT_NEAR(glm::distance(snake->spheres[i]->mesh->transform().localPosition(), first), 0.0f, 1e-4f)
            << "ball " << i;
    EXPECT_EQ(snake->spheres[100]->mesh->transform().localPosition(), glm::vec3(0.0f))
        << "the picked-up ball comes last and does not fly in";
    StepSeconds(1.5f);
    for (const hoop::Sphere* ball : snake->spheres)
        EXPECT_EQ(ball->mesh->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(Chain, WhenEveryMadeBallBurstsAWaitingOneTakesTheLead) {
    Floor(-5, 60);
    hoop::Player* player = MakePlayer(100, 0.0f);
    hoop::Snake* snake = player->snake1;
    // A copy, because Explode takes balls out of the snake's own list while the loop runs.
    const std::vector<hoop::Sphere*> made = snake->spheres;
    ASSERT_LT(made.size(), 100u);
    for (hoop::Sphere* ball : made) ball->Explode();
    // With the made balls gone, Count is left with the ones that were waiting.
    EXPECT_EQ(snake->Count(), 100u - made.size());
    ASSERT_FALSE(snake->spheres.empty()) << "the lead is handed to a waiting ball";
    EXPECT_TRUE(snake->spheres[0]->isFirst);
    // The lead flag is already set; layer, unfolding and position are checked after a frame has
    // run.
    Step();
    ASSERT_NE(player->snake1, nullptr) << "the snake lives on";
    EXPECT_EQ(snake->spheres[0]->gameObject().layer(), hoop::layers::kLeadBall);
    EXPECT_FALSE(snake->spheres[0]->folded);
    EXPECT_NEAR(snake->spheres[0]->transform().position().z, player->transform().position().z, 1e-3f);
}

TEST_F(Chain, OnTheRampBallsClimbOneToOneAndTrailAtTheLongerRope) {
    Floor(-5, 30);
    Ramp(10.0f, 2.0f);
    hoop::Player* player = MakePlayer(4);
    hoop::Snake* snake = player->snake1;
    hoop::Sphere* lead = snake->spheres[0];
    // The foot of the ramp is about 9.5 units ahead, roughly 57 steps at 10 units a second, so 120
    // steps leave a margin and the loop still ends if the ramp is missed.
    for (int i = 0; i < 120 && !lead->isOnJump; ++i) Step();
    ASSERT_TRUE(lead->isOnJump);
    EXPECT_FALSE(player->followCam) << "the camera stops following at the ramp";
    const glm::vec3 touched = lead->originPos;
    Step(4);
    const glm::vec3 now = lead->transform().position();
    // At 45 degrees the rise since the first touch equals the distance gone forward.
    EXPECT_NEAR(now.y - touched.y, now.z - touched.z, 1e-3f);

    for (int i = 0; i < 60 && !snake->spheres[1]->isOnJump; ++i) Step();
    Step(2);
    hoop::Sphere* a = snake->spheres[0];
    hoop::Sphere* b = snake->spheres[1];
    ASSERT_TRUE(a->isOnJump && b->isOnJump);
    // Measured in all three axes, since the balls now differ in height as well; the rope here is
    // 0.65 instead of 0.5.
    EXPECT_NEAR(glm::distance(a->transform().position(), b->transform().position()), 0.65f, 0.03f);
}

TEST_F(Chain, TheLaunchSendsBallsUpAndForwardOutOfTheChain) {
    Floor(-5, 30);
    Ramp(10.0f, 2.0f);
    hoop::Player* player = MakePlayer(3);
    hoop::Snake* snake = player->snake1;
    hoop::Sphere* first = snake->spheres[0];
    for (int i = 0; i < 240 && !first->isReleased; ++i) Step();
    ASSERT_TRUE(first->isReleased);
    EXPECT_FALSE(first->isOnJump);
    // The launched ball moves from one list to the other and must be in the air list exactly once.
    EXPECT_EQ(std::count(snake->spheresInAir.begin(), snake->spheresInAir.end(), first), 1);
    EXPECT_EQ(std::count(snake->spheres.begin(), snake->spheres.end(), first), 0);
    EXPECT_TRUE(snake->spheres.front()->isFirst) << "the next ball leads";
    const glm::vec3 v = first->rigid->velocity();
    EXPECT_NEAR(v.z, 7.0f, 0.3f);
    // The forward speed is held to a narrow range, but the upward one has just a lower bound, as
    // gravity may already have slowed it.
    EXPECT_GT(v.y, 6.0f);
}

TEST_F(Chain, LosingTheLeadHandsItOnAndStepsThePlayerBack) {
    Floor(-5, 30);
    hoop::Player* player = MakePlayer(3);
    // Lets the chain draw out, so the second ball is behind the lead and the player has a real
    // distance to step back.
    StepSeconds(0.5f);
    hoop::Snake* snake = player->snake1;
    // Fetched first, because the indices shift when the lead leaves the list.
    hoop::Sphere* second = snake->spheres[1];
    snake->spheres[0]->Explode();
    EXPECT_TRUE(second->isFirst);
    EXPECT_EQ(second->gameObject().layer(), hoop::layers::kLeadBall);
    EXPECT_NEAR(player->transform().position().z, second->transform().position().z, 1e-4f);
    // The player takes over the ball's z but stays at floor height, not at the height of the
    // ball's centre.
    EXPECT_EQ(player->transform().position().y, 0.0f);
}

TEST_F(Chain, ExplodeReturnsTheChainAndDestroysTheSnake) {
    Floor(-5, 30);
    hoop::Player* player = MakePlayer(4);
    Step();
    // The id and the balls' objects are taken before the explosion, since the snake and its list
    // are gone once the frame has run.
    const auto snakeId = player->snake1->gameObject().id();
    std::vector<engine::GameObject*> balls;
    for (auto* ball : player->snake1->spheres) balls.push_back(&ball->gameObject());
    player->Explode();
    Step();
    EXPECT_FALSE(scene.IsAlive(snakeId));
    // Unlike the snake, the balls outlive the chain and go back to the pool for reuse.
    for (auto* ball : balls) EXPECT_TRUE(scene.pool().InPool(ball));
}

}  // namespace
