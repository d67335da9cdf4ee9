/*
 * Checks a platform's floor: how it is cut into rectangles around holes, how balls behave at a
 * gap, and how the ramp launches a ball. The first test calls FloorPieces without a world, the
 * PlatformGap tests open a gap in a spawned platform and probe it with rays and balls, and the
 * ramp test drives a Sphere frame by frame until it is released. In the floor rectangles the
 * second coordinate runs along the platform, so it is z in the world.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PlatformTestWorld.h"
#include "level/PlatformFloor.h"
#include "snake/Sphere.h"

namespace {

using hoop::FloorPieces;
using hoop::FloorRect;
using hoop::GameStats;
using hoop::Platform;
using level_test::LevelWorld;
namespace shape = hoop::platform_shape;

// Strict at the edges: a point on the line shared by two pieces would count for neither, so test
// points must stay off edges.
bool Inside(const FloorRect& r, const glm::vec2& p) {
    return p.x > r.min.x && p.x < r.max.x && p.y > r.min.y && p.y < r.max.y;
}

struct HoleCase {
    const char* name;
    std::vector<FloorRect> holes;
};

TEST(PlatformFloorPieces, PiecesCoverTheFloorOnceExceptUnderHoles) {
    const FloorRect floor{{-2.25f, -2.0f}, {2.25f, 40.0f}};
    // The last case must cut nothing, as one hole lies past the floor's end at 40 and the other
    // has no width. The hole over the edge reaches x = 3 while the floor stops at 2.25, so only
    // its inner part counts.
    const HoleCase cases[] = {
        {"none", {}},
        {"centre", {{{-0.8f, 4.0f}, {0.8f, 5.6f}}}},
        {"over the edge", {{{1.5f, 10.0f}, {3.0f, 11.6f}}}},
        {"whole width", {{{-3.0f, 20.0f}, {3.0f, 21.0f}}}},
        {"overlapping", {{{-1.0f, 6.0f}, {0.5f, 8.0f}}, {{0.0f, 7.0f}, {1.2f, 9.0f}}}},
        {"side by side", {{{-2.0f, 12.0f}, {-1.0f, 13.0f}}, {{1.0f, 12.0f}, {2.0f, 13.0f}}}},
        {"outside and empty", {{{-1.0f, 50.0f}, {1.0f, 52.0f}}, {{0.5f, 3.0f}, {0.5f, 4.0f}}}},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FloorRect> pieces = FloorPieces(floor, c.holes);
        for (const FloorRect& piece : pieces) EXPECT_FALSE(piece.Empty());
        // Points off every edge of the test grid: covered once where no hole is, never in one.
        for (float x = -2.2f; x < 2.25f; x += 0.1f)
            for (float z = -1.95f; z < 40.0f; z += 0.1f) {
                // The small offsets keep the points off the round coordinates where edges lie. The
                // last x, 2.2 + 0.013, is still inside the floor's edge at 2.25.
                const glm::vec2 p(x + 0.013f, z + 0.017f);
                const bool holed = std::any_of(c.holes.begin(), c.holes.end(),
                                               [&](const FloorRect& h) { return Inside(h, p); });
                const auto covering = std::count_if(pieces.begin(), pieces.end(),
                                                    [&](const FloorRect& r) { return Inside(r, p); });
                // A count of 0 outside a hole would be a missing patch, and 2 would be overlapping
                // pieces.
                ASSERT_EQ(covering, holed ? 0 : 1) << "at " << p.x << ", " << p.y;
            }
    }
    // Bands with the same opening merge: one hole gives four pieces around it.
    EXPECT_EQ(FloorPieces(floor, {}).size(), 1u);
    // The four are a full-width strip before the hole, another after it, and one piece on each
    // side between 4 and 5.6.
    EXPECT_EQ(FloorPieces(floor, {{{-0.8f, 4.0f}, {0.8f, 5.6f}}}).size(), 4u);
}

// Each test gets a new platform with one gap centred at x = 0, z = kGapZ, and one frame already
// stepped.
class PlatformGap : public testing::Test {
  protected:
    PlatformGap() {
        GameStats::spawnCounter = 1;  // no obstacles; the first pick-ups stand at z = 7.5
        platform = world.SpawnPlatform();
        platform->CreateGapObstacle({0.0f, 0.0f, kGapZ});
        world.Step();
    }

    // The ray runs from y = 1 down to y = -2 and meets the surface layer only, so a ball or
    // pick-up on another layer cannot pass for floor. An empty result means an opening.
    std::optional<engine::RaycastHit> FloorBelow(float x, float z) {
        return world.physics->Raycast({x, 1.0f, z}, {0.0f, -1.0f, 0.0f}, 3.0f,
                                      engine::LayerBit(hoop::layers::kSurface));
    }

    static constexpr float kGapZ = 4.0f;
    LevelWorld world;
    Platform* platform = nullptr;
};

TEST_F(PlatformGap, FloorIsOpenUnderTheGapAndSolidAroundIt) {
    EXPECT_FALSE(FloorBelow(0.0f, kGapZ));
    // The hole reaches at least 0.7 from its centre both ways, while the points below show floor
    // again 1.5 to the side and 1.2 along.
    EXPECT_FALSE(FloorBelow(0.7f, kGapZ + 0.7f));
    for (const glm::vec2 beside : {glm::vec2(1.5f, kGapZ), glm::vec2(-1.5f, kGapZ),
                                   glm::vec2(0.0f, kGapZ - 1.2f), glm::vec2(0.0f, kGapZ + 1.2f)}) {
        const auto hit = FloorBelow(beside.x, beside.y);
        ASSERT_TRUE(hit) << beside.x << ", " << beside.y;
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    }
}

TEST_F(PlatformGap, BallOfTheSnakeDropsThroughTheGap) {
    // Even were a falling ball to touch the floor, the hole lets it through.
    world.physics->SetLayerCollision(hoop::layers::kFalling, hoop::layers::kSurface, true);
    // From z = 1 at 6 units a second the ball is over the middle of the gap after half a second,
    // which leaves 1.5 s for the fall.
    engine::GameObject* ball = world.AddBall({0.3f, 0.25f, 1.0f}, {0.0f, 0.0f, 6.0f});
    auto* sphere = ball->AddComponent<hoop::Sphere>();
    sphere->rigid = ball->GetComponent<engine::Rigidbody>();
    sphere->coll = ball->GetComponent<engine::SphereCollider>();
    world.StepSeconds(2.0f);
    EXPECT_TRUE(sphere->exploded);
    EXPECT_EQ(ball->layer(), hoop::layers::kFalling);
    EXPECT_LT(ball->transform().position().y, -1.5f);
}

TEST_F(PlatformGap, LooseBallRollsIntoTheHoleButAcrossSolidFloor) {
    engine::GameObject* overGap =
        world.AddBall({0.0f, 0.25f, 1.0f}, {0.0f, 0.0f, 3.0f}, hoop::layers::kFollowBall);
    // The same start and speed, but at x = 1.5, beside the hole. In 2.5 s it can roll 7.5 units to
    // z = 8.5, so a z above 5 shows that it went past the gap, and a height of 0.25 that it stayed
    // on the floor.
    engine::GameObject* beside =
        world.AddBall({1.5f, 0.25f, 1.0f}, {0.0f, 0.0f, 3.0f}, hoop::layers::kFollowBall);
    world.StepSeconds(2.5f);
    EXPECT_LT(overGap->transform().position().y, -0.5f);
    EXPECT_NEAR(beside->transform().position().y, 0.25f, 0.02f);
    EXPECT_GT(beside->transform().position().z, 5.0f);
}

// Drives a ball up the ramp as its chain would (x and z imposed, 10 units a second) until the
// launch trigger releases it.
TEST(PlatformRamp, BallRidesTheRampAndLeavesItsTopAtLaunchSpeed) {
    LevelWorld world;
    GameStats::spawnCounter = 1;
    // The platform stands at z = 48, so local and world positions differ; the checks below take
    // off 48 where they need the local one.
    Platform* platform = world.SpawnPlatform({0.0f, 0.0f, 48.0f});
    ASSERT_NE(platform, nullptr);
    engine::GameObject* ball = world.AddBall({0.0f, 0.25f, 48.0f + 36.5f});
    auto* sphere = ball->AddComponent<hoop::Sphere>();
    sphere->rigid = ball->GetComponent<engine::Rigidbody>();
    sphere->coll = ball->GetComponent<engine::SphereCollider>();
    float z = 48.0f + 36.5f;
    glm::vec3 launchedAt(0.0f);
    // The limit of 120 frames makes a ball that is never released fail the assert below and not
    // loop for ever.
    for (int frame = 0; frame < 120 && !sphere->isReleased; ++frame) {
        z += 10.0f * engine::Time::kDefaultStep;
        sphere->UpdatePosition({0.0f, 0.0f, z});
        world.Step();
        // Read after the step, so when the loop ends on a release this is the position from that
        // same frame.
        launchedAt = ball->transform().position();
    }
    ASSERT_TRUE(sphere->isReleased);
    EXPECT_FALSE(sphere->exploded);
    // Climbed 1 : 1 from where it touched the slope to the top edge, where the rings expect a
    // centred ball to leave: about (0, 2.1, 39.75) on the platform.
    EXPECT_NEAR(launchedAt.x, 0.0f, 1e-4f);
    // Equal gains in height and in distance since originPos mean a slope of 45 degrees.
    EXPECT_NEAR(launchedAt.y - sphere->originPos.y, launchedAt.z - sphere->originPos.z, 0.05f);
    EXPECT_NEAR(launchedAt.z - 48.0f, 39.75f, 0.15f);
    EXPECT_NEAR(launchedAt.y, 2.1f, 0.15f);
    const glm::vec3 v = sphere->rigid->velocity();
    EXPECT_NEAR(v.y, hoop::Sphere::kLaunchUp, 0.3f);
    EXPECT_NEAR(v.z, hoop::Sphere::kLaunchForward, 0.3f);
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
}

}  // namespace
