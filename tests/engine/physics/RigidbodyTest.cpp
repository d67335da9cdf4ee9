/*
 * Checks how bodies move under gravity, velocities, forces, constraints and changes made by game
 * code. Each test sets up one or two balls, runs a known number of frames at 60 per second and
 * compares the pose and velocity with values worked out by hand. The rolling test runs on a box
 * and on a triangle mesh of the same extent, to hold both kinds of floor to the same result.
 */
#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/physics/MeshCollider.h"

namespace {

using physics_test::PhysicsScene;

enum class FloorKind { Box, Mesh };

class RollingBall : public PhysicsScene, public ::testing::WithParamInterface<FloorKind> {};

// A ball rolling along the floor stays on it, keeps rolling and turns as it rolls.
TEST_P(RollingBall, StaysOnTheFloorAndRolls) {
    if (GetParam() == FloorKind::Box) {
        // Centred at z = 25 and 60 long, the box reaches from z = -5 to 55, like the mesh below.
        Box("floor", {0, -0.5f, 25}, {10, 1, 60});
    } else {
        engine::GameObject* floor = scene.CreateObject("floor");
        floor->AddComponent<engine::MeshCollider>(
            std::vector<glm::vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 55}, {-5, 0, 55}},
            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }
    engine::GameObject* ball = Ball({0, 0.5f, 0}, 0.5f);
    Body(ball).SetVelocity({0, 0, 5});
    // 10 rad/s times the radius of 0.5 gives the 5 units/s set above, so the ball starts without
    // slipping and friction has no speed to take away.
    Body(ball).SetAngularVelocity({10, 0, 0});  // already rolling: v = w x r

    float lowest = 1e9f;
    float highest = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        // Stepping frame by frame records the extremes on the way; a short hop or dip would not
        // show in the final pose.
        Step(1);
        lowest = std::min(lowest, Position(ball).y);
        highest = std::max(highest, Position(ball).y);
    }
    EXPECT_GT(lowest, 0.45f);
    EXPECT_LT(highest, 0.55f);
    // 5 units/s for 120 frames, or 2 s, makes 10 units.
    EXPECT_NEAR(Position(ball).z, 10.0f, 0.5f);
    EXPECT_NEAR(Position(ball).x, 0.0f, 0.05f);
    EXPECT_NEAR(Body(ball).angularVelocity().x, 10.0f, 1.0f);
    // A w of 1 or -1 means no turn, since a quaternion and its negative describe the same
    // rotation. After 20 rad it is about cos(10), or -0.84.
    EXPECT_LT(std::abs(ball->transform().rotation().w), 0.999f)
        << "the pose written back includes the rotation";
}

INSTANTIATE_TEST_SUITE_P(Floors, RollingBall, ::testing::Values(FloorKind::Box, FloorKind::Mesh));

TEST_F(PhysicsScene, GravitySwitchedOffKeepsABodyStillAndOnAgainDropsIt) {
    engine::GameObject* ball = Ball({1, 5, 2}, 0.25f, 0, false);
    Step(60);
    // The comparison is exact on purpose: a floating body must not drift at all.
    EXPECT_EQ(Position(ball), glm::vec3(1, 5, 2));
    EXPECT_EQ(Body(ball).velocity(), glm::vec3(0.0f));

    Body(ball).SetUseGravity(true);
    Step(30);
    // Half a second of fall covers 0.5 * 9.81 * 0.25, about 1.23 units.
    EXPECT_NEAR(Position(ball).y, 5.0f - 0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_NEAR(Body(ball).velocity().y, -9.81f * 0.5f, 0.05f);
}

TEST_F(PhysicsScene, MovingTheTransformTeleportsADynamicBodyKeepingItsVelocity) {
    engine::GameObject* ball = Ball({0, 5, 0});
    Step(30);
    const float fallSpeed = Body(ball).velocity().y;
    ASSERT_LT(fallSpeed, -4.0f);

    ball->transform().SetPosition({3, 10, 0});
    Step(1);
    EXPECT_NEAR(Position(ball).x, 3.0f, 1e-4f);
    // The teleported ball falls on at its old speed, about -4.9, which moves it some 0.08 down
    // within the one step.
    EXPECT_NEAR(Position(ball).y, 10.0f + fallSpeed / 60.0f, 0.01f);
    EXPECT_LT(Body(ball).velocity().y, fallSpeed);
}

TEST_F(PhysicsScene, AKinematicBodyHoldsStillUntilMadeDynamic) {
    engine::GameObject* ball = Ball({0, 5, 0});
    // The ball has gravity switched on, so holding still is due to the kinematic flag alone.
    Body(ball).SetKinematic(true);
    Step(30);
    EXPECT_EQ(Position(ball), glm::vec3(0, 5, 0));
    EXPECT_EQ(Body(ball).velocity(), glm::vec3(0.0f));

    Body(ball).SetKinematic(false);
    Step(30);
    EXPECT_LT(Position(ball).y, 4.0f);
}

TEST_F(PhysicsScene, ForcesActForOneStepAndImpulsesAtOnce) {
    engine::GameObject* pulled = Ball({0, 0, 0}, 0.25f, 0, false);
    engine::GameObject* kicked = Ball({5, 0, 0}, 0.25f, 0, false);
    // Equal masses other than 1 tell the modes apart: the impulse is divided by 2, the
    // acceleration is not.
    Body(pulled).SetMass(2.0f);
    Body(kicked).SetMass(2.0f);
    Body(pulled).AddForce({0, 0, 60}, engine::ForceMode::Acceleration);  // mass-independent
    Body(kicked).AddForce({0, 0, 4}, engine::ForceMode::Impulse);        // 4 N s on 2 kg
    Step(1);
    EXPECT_NEAR(Body(pulled).velocity().z, 1.0f, 1e-3f);  // 60 units/s² for 1/60 s
    EXPECT_NEAR(Body(kicked).velocity().z, 2.0f, 1e-3f);
    Step(1);
    EXPECT_NEAR(Body(pulled).velocity().z, 1.0f, 1e-3f) << "a force lasts one step";
}

TEST_F(PhysicsScene, FrozenAxesStayPut) {
    engine::GameObject* ball = Ball({0, 5, 0});
    // Gravity pulls along the frozen y axis and the spin set below meets the frozen rotation, so
    // only the motion along x is left: 1 unit/s for 0.5 s.
    Body(ball).SetConstraints(engine::kFreezePositionY | engine::kFreezeRotation);
    Body(ball).SetVelocity({1, 0, 0});
    Body(ball).SetAngularVelocity({0, 3, 0});
    Step(30);
    EXPECT_NEAR(Position(ball).y, 5.0f, 1e-5f);
    EXPECT_NEAR(Position(ball).x, 0.5f, 1e-3f);
    EXPECT_EQ(ball->transform().rotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
