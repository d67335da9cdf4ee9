// Every ball in play ends (in, beside the ring, or burst) within a bounded time, whatever the
// frames' lengths, so that every platform ends.
#include <gtest/gtest.h>

#include <map>

#include "GameWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "level/Platform.h"
#include "level/PlatformTemplates.h"
#include "snake/Layers.h"
#include "snake/Sphere.h"

namespace {

using hoop::GameStats;
using hoop::State;
using hoop::platform_shape::kRampEnd;
using hoop::platform_shape::kRampHeight;
using testing_support::GameWorld;

// Level 2: no tutorial, the snake sets off at cruise speed.
class BallLife : public GameWorld {
  protected:
    BallLife() : GameWorld(2) {}

    // Plays, then gives the snake `balls` balls and puts it `z` along the platform, past its
    // obstacles.
    hoop::Snake& SnakeAt(float z, int balls) {
        hoop::UI::Instance->Play();
        hoop::Player* player = run().player.get();
        hoop::Snake* snake = player->snake1.get();
        snake->CreateSpheres(balls - 1, true);
        player->transform().SetPosition({0.0f, 0.0f, platformZ() + z});
        return *snake;
    }
    float platformZ() { return game().level.platform.get()->transform().position().z; }
    bool PlatformEnded() const { return GameStats::spawnCounter > 1 || GameStats::state == State::Ended; }
};

class LongFrames : public BallLife, public testing::WithParamInterface<float> {};

// At 0.1 s a frame the chain moves a whole unit, as far as the launch trigger reaches (its depth
// and a ball's width): before, a ball stepped over it now and then and rode up for ever.
TEST_P(LongFrames, LaunchEveryBallFromTheRampsEdgeAndThePlatformEnds) {
    const float frame = GetParam();
    hoop::Snake& snake = SnakeAt(35.5f, 12);
    const std::vector<hoop::Sphere*> balls = snake.spheres;
    ASSERT_EQ(balls.size(), 12u);
    std::map<const hoop::Sphere*, glm::vec3> launchedAt;  // platform-local, first seen launched
    for (float t = 0.0f; t < 4.0f && launchedAt.size() < balls.size(); t += frame) {
        scene.Frame(frame);
        for (const hoop::Sphere* ball : balls)
            if (ball->isReleased && !launchedAt.count(ball))
                launchedAt[ball] = ball->transform().position() - glm::vec3(0.0f, 0.0f, platformZ());
    }
    ASSERT_EQ(launchedAt.size(), balls.size()) << "every ball is launched";
    for (const auto& [ball, at] : launchedAt) {
        // A frame's fixed steps may move a ball on after its launch: 7 units a second up and on.
        EXPECT_LT(at.z, kRampEnd + 0.75f + 0.7f) << "launched at the edge, not beyond";
        EXPECT_LT(at.y, kRampHeight + 2.0f) << "not from higher up than the ramp takes it";
    }
    for (float t = 0.0f; t < hoop::Sphere::kJudgedWithin && !PlatformEnded(); t += frame) scene.Frame(frame);
    EXPECT_TRUE(PlatformEnded()) << "platform " << GameStats::spawnCounter << ", " << GameStats::spheresCount
                                 << " balls still in play";
}

INSTANTIATE_TEST_SUITE_P(Seconds, LongFrames,
                         testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 0.07f, 0.1f, 0.125f));

TEST_F(BallLife, AChainCarriedPastTheWholeRampFliesFromItsTop) {
    hoop::Snake& snake = SnakeAt(kRampEnd + 2.0f, 3);
    const std::vector<hoop::Sphere*> balls = snake.spheres;
    Step(2);  // the first frame pulls the chain there, the next one finds it past the edge
    for (const hoop::Sphere* ball : balls) {
        ASSERT_TRUE(ball->isReleased) << "a chain beyond the ramp flies at once";
        const glm::vec3 at = ball->transform().position() - glm::vec3(0.0f, 0.0f, platformZ());
        EXPECT_NEAR(at.z, kRampEnd - hoop::Sphere::kRadius, 0.2f);
        EXPECT_NEAR(at.y, kRampHeight + hoop::Sphere::kRadius, 0.2f);
    }
}

class Unjudged : public BallLife, public testing::WithParamInterface<bool> {};

// Far to the side of the ring, where none of its judges reaches: falling for ever, or rolling on
// a ledge.
TEST_P(Unjudged, ALaunchedBallThatNoJudgeReachesIsMissedInTimeAndTheRunEnds) {
    const bool onLedge = GetParam();
    hoop::Snake& snake = SnakeAt(10.0f, 1);
    hoop::Sphere* ball = snake.spheres.front();
    const glm::vec3 far(60.0f, 3.0f, ball->transform().position().z);
    if (onLedge) {
        engine::GameObject* ledge = scene.CreateObject("Ledge");
        ledge->SetLayer(hoop::layers::kSurface);
        ledge->transform().SetPosition(far + glm::vec3(0.0f, -1.0f, 90.0f));
        ledge->AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 0.5f, 200.0f));
    }
    ball->LaunchFrom(far);
    StepSeconds(hoop::Sphere::kJudgedWithin - 0.5f);
    ASSERT_FALSE(ball->exploded);
    if (onLedge) {
        EXPECT_LT(ball->transform().position().y, far.y) << "it came down on the ledge";
    }
    EXPECT_EQ(GameStats::spheresCount, 1);
    EXPECT_EQ(GameStats::state, State::Starting);

    StepSeconds(1.0f);
    EXPECT_TRUE(ball->exploded);
    EXPECT_EQ(GameStats::spheresCount, 0);
    EXPECT_TRUE(GameStats::ringMissed);
    EXPECT_EQ(GameStats::state, State::Ended) << "no ball reached the ring: the run is lost";
}

INSTANTIATE_TEST_SUITE_P(Where, Unjudged, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& where) {
                             return where.param ? "RollingOnALedge" : "FallingForEver";
                         });

}  // namespace
