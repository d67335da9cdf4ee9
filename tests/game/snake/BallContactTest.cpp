/*
 * Rolls a chain of balls into blocks, pick-ups and a booster and checks what the contacts do to
 * the chain, the counters and the run's state. Tests lay the floor and the first pieces before
 * making the player, then step the scene until the chain has met them. A launched ball is made by
 * hand, by taking it out of the chain and setting it down on the pieces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SnakeGameWorld.h"
#include "engine/render/TextLabel.h"
#include "game/Steering.h"

namespace {

using hoop::GameStats;
using testing_support::SnakeGameWorld;

class BallContacts : public SnakeGameWorld {
  protected:
    // Runs until the chain shrinks below `count` or time runs out.
    void RunUntilFewer(hoop::Snake* snake, std::size_t count, float seconds = 3.0f) {
        // Time is counted as 60 steps a second, so the default 3 s allows at most 180 steps. A
        // chain that never shrinks just ends the loop, and the caller's checks then fail. Stopping
        // on the very step that shrinks the chain lets the caller look at the ball right after it
        // bursts.
        for (int i = 0; i < static_cast<int>(seconds * 60) && snake->spheres.size() >= count; ++i) Step();
    }
};

TEST_F(BallContacts, AnObstacleBurstsABallOutOfFever) {
    Floor(-5, 30);
    Block(0.0f, 4.0f);
    hoop::Player* player = MakePlayer(3);
    hoop::Snake* snake = player->snake1;
    // Kept from the start, because a burst ball leaves the chain's list and could not be reached
    // through it afterwards.
    hoop::Sphere* lead = snake->spheres[0];
    RunUntilFewer(snake, 3);
    EXPECT_TRUE(lead->exploded);
    EXPECT_EQ(GameStats::spheresCount, 2);
    EXPECT_FALSE(lead->coll->enabled());
    StepSeconds(0.6f);
    EXPECT_TRUE(scene.pool().InPool(&lead->gameObject())) << "back in the pool 0.5 s after bursting";
}

TEST_F(BallContacts, InFeverTheBallBreaksTheObstacle) {
    Floor(-5, 30);
    hoop::Obstacle* block = Block(0.0f, 4.0f);
    const auto blockId = block->gameObject().id();
    GameStats::isFever = true;
    hoop::Player* player = MakePlayer(3);
    StepSeconds(1.0f);
    EXPECT_EQ(player->snake1->spheres.size(), 3u);
    EXPECT_EQ(GameStats::spheresCount, 3);
    StepSeconds(1.2f);
    EXPECT_FALSE(scene.IsAlive(blockId)) << "the broken obstacle goes after a second";
}

TEST_F(BallContacts, LosingTheLastBallEndsTheRunAtOnce) {
    Floor(-5, 30);
    Block(0.0f, 3.0f);
    hoop::Player* player = MakePlayer(1);
    const auto snakeId = player->snake1->gameObject().id();
    StepSeconds(1.0f);
    EXPECT_EQ(GameStats::spheresCount, 0);
    EXPECT_EQ(GameStats::state, hoop::State::Ended);
    EXPECT_FALSE(scene.IsAlive(snakeId)) << "an empty chain destroys its snake";
}

TEST_F(BallContacts, BallsOnTheTrackTakePickUpsButLaunchedBallsDoNot) {
    Floor(-5, 30);
    Pickup(0.0f, 3.0f);
    BoosterAt(0.0f, 6.0f);
    hoop::Player* player = MakePlayer(1);
    StepSeconds(1.0f);
    EXPECT_EQ(GameStats::spheresToCollectCount, 1);
    EXPECT_GE(GameStats::score, 1 + 5);
    // The starting ball, one pick-up and five from the booster make 7. The score check above is
    // only a lower bound, while this count is exact.
    EXPECT_EQ(GameStats::spheresCount, 1 + 1 + 5);

    GameStats::ResetToStart();
    hoop::Sphere* ball = player->snake1->spheres.back();
    // Turns the ball into a launched one: it is marked released and removed from the chain, so the
    // snake no longer places it, and then set down where a fresh pick-up and a gap are added. The
    // counters were reset just before, so a count of 0 means this ball took nothing.
    ball->isReleased = true;
    hoop::Snake::Remove(player->snake1->spheres, ball);
    ball->transform().SetPosition({0.0f, 0.25f, 20.0f});
    Pickup(0.0f, 20.0f);
    Gap(0.0f, 20.0f);
    Step(3);
    EXPECT_EQ(GameStats::spheresToCollectCount, 0);
    EXPECT_FALSE(ball->exploded) << "a launched ball is not lost to a gap";
}

// Pick-ups in a row count up in one "+n" over the chain: above its count, riding with it, and
// kept in from the platform's edge, where a label beside the ball was cut by the view.
TEST_F(BallContacts, PickUpsInARowCountUpInOneLabelOverTheChain) {
    for (float x : {0.0f, hoop::Steering::kLimitOneSnake, -hoop::Steering::kLimitOneSnake}) {
        SCOPED_TRACE(x);
        GameStats::ResetToStart();
        GameStats::state = hoop::State::Playing;
        const float z = 100.0f * (x + 2.0f);  // each pass on its own stretch of track
        Floor(z - 5, z + 30);
        // They stand at z + 3.0, z + 3.8 and z + 4.6, close enough together for all three to be
        // taken within the 0.55 s below, while the first one's label is still up.
        for (int i = 0; i < 3; ++i) Pickup(x, z + 3.0f + 0.8f * static_cast<float>(i));
        hoop::Player* player = MakePlayer(1);
        player->transform().SetPosition({x, 0.0f, z + 0.5f});
        hoop::Snake* snake = player->snake1;
        StepSeconds(0.55f);
        ASSERT_EQ(GameStats::spheresToCollectCount, 3);

        std::vector<engine::GameObject*> labels;
        // A label waiting to be destroyed can still be among the children, so it is left out and
        // only live labels are counted.
        for (engine::Transform* child : snake->transform().children())
            if (child->gameObject().name() == "PlusSphere" && !child->gameObject().destroyPending())
                labels.push_back(&child->gameObject());
        ASSERT_EQ(labels.size(), 1u) << "one label, not one a pick-up";
        const auto* text = labels[0]->GetComponentInChildren<engine::TextLabel>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "+3");
        const glm::vec3 at = labels[0]->transform().position();
        EXPECT_LE(std::abs(at.x), hoop::Snake::kPlusMaxX + 1e-4f);
        EXPECT_GT(at.y, snake->countLabel->transform().position().y + 0.4f) << "clear of the count";
        EXPECT_NEAR(at.z, snake->spheres[0]->transform().position().z, 1.0f) << "rides with the chain";

        StepSeconds(1.1f);
        EXPECT_EQ(snake->transform().Find("PlusSphere"), nullptr) << "gone a second after the last pick-up";
        // Removes this chain before the next pass makes its own player.
        scene.Destroy(&player->gameObject());
        Step();
    }
}

}  // namespace
