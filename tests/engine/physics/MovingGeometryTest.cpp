#include <cmath>

#include "PhysicsTestScene.h"

namespace {

using physics_test::Driver;
using physics_test::PhysicsScene;
using Kinds = std::vector<std::string>;

enum class Mover { KinematicTransform, KinematicMovePosition, StaticTransform };

class MovingBlock : public PhysicsScene, public ::testing::WithParamInterface<Mover> {};

// A block moved by game code at 3 units/s shoves a floating ball ahead of it.
TEST_P(MovingBlock, PushesADynamicBall) {
    engine::GameObject* block = Box("block", {0, 0, 0}, {1, 1, 1});
    if (GetParam() != Mover::StaticTransform) block->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    const bool useMovePosition = GetParam() == Mover::KinematicMovePosition;
    block->AddComponent<Driver>([useMovePosition](engine::GameObject& self, float dt) {
        const glm::vec3 next = self.transform().position() + glm::vec3(0, 0, 3 * dt);
        if (useMovePosition)
            self.GetComponent<engine::Rigidbody>()->MovePosition(next);
        else
            self.transform().SetPosition(next);
    });
    engine::GameObject* ball = Ball({0, 0, 1}, 0.25f, 0, false);
    Step(60);

    EXPECT_NEAR(Position(block).z, 3.0f, 0.01f);
    EXPECT_GT(Position(ball).z, Position(block).z + 0.7f) << "ahead of the block's face";
    EXPECT_GT(Body(ball).velocity().z, 2.5f);
    EXPECT_NE(Log(ball).First("CollisionEnter"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Movers, MovingBlock,
                         ::testing::Values(Mover::KinematicTransform, Mover::KinematicMovePosition,
                                           Mover::StaticTransform));

TEST_F(PhysicsScene, ASpinningArmSweepsABallAway) {
    engine::GameObject* arm = Box("arm", {0, 0, 0}, {4, 0.5f, 0.5f});
    arm->AddComponent<Driver>([](engine::GameObject& self, float dt) {
        self.transform().Rotate(glm::vec3(0, 1, 0), 180.0f * dt, true);
    });
    // A positive turn about y carries the arm's +x end towards -z.
    engine::GameObject* ball = Ball({1.5f, 0, -0.6f}, 0.25f, 0, false);
    Step(60);
    EXPECT_GT(glm::length(Position(ball) - glm::vec3(1.5f, 0, -0.6f)), 1.0f);
    EXPECT_GT(glm::length(Body(ball).velocity()), 1.5f);
}

TEST_F(PhysicsScene, AJumpOfStaticGeometryIsATeleportThatPushesNothing) {
    engine::GameObject* block = Box("block", {0, 0, -5}, {1, 1, 1});
    engine::GameObject* ball = Ball({0, 0, 0}, 0.25f, 0, false);
    Step(2);
    block->transform().SetPosition({0, 0, 1.0f});  // lands beside the ball, 5 units in one step
    Step(30);
    EXPECT_LT(glm::length(Body(ball).velocity()), 1.0f);
}

// Geometry that stands still rests between steps; these catch it waking late, keeping the speed
// of its last move, or being looked for where it was before a jump.
TEST_F(PhysicsScene, ABlockThatStoodStillLongPushesAsSoonAsItMoves) {
    engine::GameObject* block = Box("block", {0, 0, 0}, {1, 1, 1});
    bool go = false;
    block->AddComponent<Driver>([&go](engine::GameObject& self, float dt) {
        if (go) self.transform().SetPosition(self.transform().position() + glm::vec3(0, 0, 3 * dt));
    });
    engine::GameObject* ball = Ball({0, 0, 0.8f}, 0.25f, 0, false);
    Step(120);
    EXPECT_NEAR(Position(ball).z, 0.8f, 1e-4f) << "nothing touched yet";
    go = true;
    Step(30);
    EXPECT_GT(Position(ball).z, Position(block).z + 0.7f);
    EXPECT_GT(Body(ball).velocity().z, 2.5f);
}

TEST_F(PhysicsScene, ABlockThatStoppedPushesNoMore) {
    engine::GameObject* block = Box("block", {0, 0, 0}, {1, 1, 1});
    int frames = 0;
    block->AddComponent<Driver>([&frames](engine::GameObject& self, float dt) {
        if (++frames <= 20)
            self.transform().SetPosition(self.transform().position() + glm::vec3(0, 0, 3 * dt));
    });
    Step(25);
    // Touching the face of the block, which no longer moves.
    engine::GameObject* ball = Ball({0, 0, Position(block).z + 0.75f}, 0.25f, 0, false);
    Step(30);
    EXPECT_LT(glm::length(Body(ball).velocity()), 0.05f);
}

TEST_F(PhysicsScene, AFloorThatJumpedAfterStandingStillCatchesAFallingBall) {
    engine::GameObject* floor = Box("floor", {20, -1, 0}, {4, 1, 4});
    engine::GameObject* ball = Ball({0, 3, 0}, 0.25f, 0, false);
    Step(120);
    floor->transform().SetPosition({0, -0.5f, 0});  // under the ball, in one step
    Body(ball).SetUseGravity(true);
    Step(120);
    EXPECT_NEAR(Position(ball).y, 0.25f, 0.02f);
    EXPECT_NE(Log(ball).First("CollisionEnter"), nullptr);
}

TEST_F(PhysicsScene, ACollidersSizeFollowsItsObjectsScale) {
    engine::GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetLocalScale({1, 2, 1});
    engine::GameObject* step = scene.CreateObject("step", &parent->transform());
    step->AddComponent<engine::BoxCollider>(glm::vec3(4, 1, 4));  // 2 high once scaled: top at y = 1
    engine::GameObject* ball = Ball({0, 3, 0});
    Step(90);
    EXPECT_NEAR(Position(ball).y, 1.25f, 0.02f);

    parent->transform().SetLocalScale({1, 3, 1});  // grows under the resting ball and lifts it
    Step(90);
    EXPECT_NEAR(Position(ball).y, 1.75f, 0.02f);
}

// A trigger moves as geometry that pushes nothing; it must still wake, be looked for where it is
// now and meet what it passes, whether that rests (a dynamic ball) or stands placed and asleep (a
// kinematic ball that hears static geometry), as a turning ring's judges meet the balls on it.
enum class Rider { DynamicBall, PlacedBall };

class MovingTrigger : public PhysicsScene, public ::testing::WithParamInterface<Rider> {};

TEST_P(MovingTrigger, StandsStillThenSweepsOverABallAndBack) {
    engine::GameObject* trigger = Box("trigger", {0, 0, -3}, {1, 1, 0.2f}, 0, true);
    float speed = 0.0f;
    trigger->AddComponent<Driver>([&speed](engine::GameObject& self, float dt) {
        self.transform().Translate({0, 0, speed * dt}, true);
    });
    engine::GameObject* ball = Ball({0, 0, 0}, 0.25f, 0, false);
    if (GetParam() == Rider::PlacedBall) {
        Body(ball).SetKinematic(true);
        Body(ball).SetKinematicCollisions(true);
    }
    Step(120);  // both stand still long enough to rest
    EXPECT_TRUE(Log(ball).entries.empty());

    speed = 4.0f;  // 1.5 s over the 6 units to z = 3, well past the ball
    Step(90);
    EXPECT_NEAR(Position(trigger).z, 3.0f, 0.01f);
    EXPECT_EQ(Log(ball).Kinds(), (Kinds{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(Log(trigger).Kinds(), (Kinds{"TriggerEnter", "TriggerExit"}));

    speed = 0.0f;
    Step(120);
    speed = -4.0f;  // and back over it after resting again
    Step(90);
    EXPECT_EQ(Log(ball).Kinds(), (Kinds{"TriggerEnter", "TriggerExit", "TriggerEnter", "TriggerExit"}));
    EXPECT_NEAR(Position(ball).z, 0.0f, 1e-4f) << "a trigger pushes nothing";
}

TEST_P(MovingTrigger, TurningOverABallKeepsTouchingIt) {
    // A long bar turning about its centre, its end over the ball for part of every turn.
    engine::GameObject* bar = Box("bar", {0, 0, 0}, {4, 0.4f, 0.4f}, 0, true);
    bar->AddComponent<Driver>([](engine::GameObject& self, float dt) {
        self.transform().Rotate(glm::vec3(0, 1, 0), 90.0f * dt, true);
    });
    engine::GameObject* ball = Ball({1.6f, 0, 0}, 0.25f, 0, false);
    if (GetParam() == Rider::PlacedBall) {
        Body(ball).SetKinematic(true);
        Body(ball).SetKinematicCollisions(true);
    }
    Step(450);  // each end passes over it twice, the first time from the start
    const Kinds pass{"TriggerEnter", "TriggerExit"};
    Kinds heard;
    for (int i = 0; i < 4; ++i) heard.insert(heard.end(), pass.begin(), pass.end());
    EXPECT_EQ(Log(ball).Kinds(), heard);
    EXPECT_NEAR(Position(ball).x, 1.6f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Riders, MovingTrigger, ::testing::Values(Rider::DynamicBall, Rider::PlacedBall));

}  // namespace
