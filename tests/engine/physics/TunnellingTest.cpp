/*
 * Fires balls at thin colliders and checks that they end up on the side they came from. Each test
 * builds its scene with the fixture's helpers, steps it one frame at a time and keeps the most
 * extreme position seen, so a crossing in a middle frame counts even if the ball comes back later.
 * The contact logs then prove that the ball really met the obstacle.
 */
#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"

namespace {

using physics_test::PhysicsScene;

struct WallCase {
    const char* name;
    float speed;
};

class FastBallAndThinWall : public PhysicsScene, public ::testing::WithParamInterface<WallCase> {};

// A small ball fired at a wall 0.1 thick never gets past it.
TEST_P(FastBallAndThinWall, StopsOrBouncesButNeverPassesThrough) {
    // Centred on z = 5 and 0.1 thick, so the near face lies at z = 4.95.
    engine::GameObject* wall = Box("wall", {0, 0, 5}, {4, 4, 0.1f});
    engine::GameObject* ball = Ball({0, 0, 0}, 0.25f, 0, false);
    Body(ball).SetVelocity({0, 0, GetParam().speed});
    float furthest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        furthest = std::max(furthest, Position(ball).z);
    }
    // Compares the ball's centre with the near face, which tolerates some overlap but not a centre
    // inside the wall.
    EXPECT_LT(furthest, 4.95f);
    // A stop or a rebound both pass; up to 0.5 of forward speed may be left over.
    EXPECT_LE(Body(ball).velocity().z, 0.5f);
    EXPECT_NE(Log(ball).First("CollisionEnter"), nullptr);
    EXPECT_NE(Log(wall).First("CollisionEnter"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastBallAndThinWall,
                         ::testing::Values(WallCase{"At20", 20.0f}, WallCase{"At60", 60.0f},
                                           WallCase{"At150", 150.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

enum class DiscKind { FlatMesh, ThinHull };

class LaunchAtDisc : public PhysicsScene, public ::testing::WithParamInterface<DiscKind> {};

// A ball launched off the ramp at (0, 7, 7) lands on a ring's disc, tilted -45 degrees about x
// to face it, and stays on the near side while over the disc.
TEST_P(LaunchAtDisc, LandsOnTheNearSide) {
    const glm::vec3 discCenter(0, 2.5f, 3);
    const float discRadius = 2.0f;
    std::vector<glm::vec3> rim;
    for (int i = 0; i < 24; ++i) {
        // Rim points lie 15 degrees apart in the disc's own xz plane; i = 6 gives roughly (0, 0,
        // 2).
        const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
        rim.emplace_back(discRadius * std::cos(a), 0.0f, discRadius * std::sin(a));
    }
    engine::GameObject* disc = scene.CreateObject("disc");
    disc->transform().SetPosition(discCenter);
    disc->transform().SetEulerAngles({-45, 0, 0});
    if (GetParam() == DiscKind::FlatMesh) {
        std::vector<glm::vec3> vertices = rim;
        vertices.emplace_back(0, 0, 0);
        std::vector<std::uint32_t> indices;
        // A fan around the centre, which was appended last as index 24. The modulo closes it: i =
        // 23 gives {24, 23, 0}.
        for (std::uint32_t i = 0; i < 24; ++i) indices.insert(indices.end(), {24, i, (i + 1) % 24});
        disc->AddComponent<engine::MeshCollider>(vertices, indices);
    } else {
        std::vector<glm::vec3> points;
        for (const glm::vec3& p : rim) {
            // Doubling each rim point gives the hull a thickness of 0.02.
            points.push_back(p + glm::vec3(0, 0.01f, 0));
            points.push_back(p - glm::vec3(0, 0.01f, 0));
        }
        disc->AddComponent<engine::ConvexHullCollider>(points);
    }
    disc->AddComponent<physics_test::ContactLog>();
    const glm::vec3 up = disc->transform().up();
    ASSERT_NEAR(up.y, 0.7071f, 1e-3f);
    ASSERT_NEAR(up.z, -0.7071f, 1e-3f);

    engine::GameObject* ball = Ball({0, 0.5f, 0});
    Body(ball).SetVelocity({0, 7, 7});
    // Stays at 1e9 if the ball never comes over the disc, which would pass the height check; the
    // collision check rules that out.
    float closest = 1e9f;
    for (int frame = 0; frame < 90; ++frame) {
        Step(1);
        const glm::vec3 offset = Position(ball) - discCenter;
        const float height = glm::dot(offset, up);
        // Removes the part along the normal, leaving the distance from the disc's axis. At the
        // start the offset is (0, -2, -3), so height is about 0.71 and across about 3.54, outside
        // the 1.7 that counts.
        const float across = glm::length(offset - height * up);
        if (across < discRadius - 0.3f) closest = std::min(closest, height);
    }
    EXPECT_GT(closest, 0.2f) << "the ball's centre stays a radius above the disc";
    EXPECT_NE(Log(disc).First("CollisionEnter"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Discs, LaunchAtDisc, ::testing::Values(DiscKind::FlatMesh, DiscKind::ThinHull));

}  // namespace
