/*
 * Calls the platform's piece-making operations one at a time and checks where the pieces end up,
 * then covers the tint of floor and ramp and the delayed removal after an explosion. The fixture
 * spawns a platform without obstacles, so what a test finds there is what it asked for. Random
 * placement is checked by prediction: Reseed gives the test a twin of the shared generator, and
 * the test repeats the platform's draws with the same ranges in the same order. An extra, missing
 * or reordered draw in the platform's code therefore shows up as a wrong position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PlatformTestWorld.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "level/SphereToCollect.h"

namespace {

using hoop::GameStats;
using hoop::Platform;
using level_test::LevelWorld;
namespace names = hoop::level_templates;

class PlatformPieces : public testing::Test {
  protected:
    PlatformPieces() {
        GameStats::spawnCounter = 1;  // level 0, platform 1: no obstacles of its own
        // May be null, and an ASSERT cannot be used in a constructor, so the tests check the
        // pointer themselves before using it.
        platform = world.SpawnPlatform();
    }

    // Reseeds the shared generator and returns a generator in the same state, to predict draws.
    static engine::Random Reseed(std::uint64_t seed) {
        // The twin stays in step only while nothing else draws from the shared generator between
        // this call and the operation under test.
        engine::Random::Shared().Seed(seed);
        return engine::Random(seed);
    }

    LevelWorld world;
    Platform* platform = nullptr;
};

TEST_F(PlatformPieces, WindingCorridorFollowsItsCurveWithBallsOnTheCentreLine) {
    ASSERT_NE(platform, nullptr);
    ASSERT_TRUE(platform->placedObstacles.empty());
    // The layout has already put its own pick-ups on the platform; the corridor's balls are
    // appended after them.
    const std::size_t pickupsBefore = platform->sphereToCollects.size();
    engine::Random r = Reseed(9);
    platform->SpawnLabyrinth();

    // These three draws shape the whole curve and come before those for the walls.
    const float a = r.Range(-1.0f, 1.0f);
    const float f = r.Range(0.25f, 0.5f);
    const float g = r.Range(0.25f, 0.75f);
    std::vector<glm::vec3> balls;
    std::vector<glm::vec3> walls;
    for (int i = 10; i <= 70; ++i) {
        const float fi = static_cast<float>(i);
        // A sine of height 1 around a centre of up to 1 either way could reach 2, so the line is
        // clamped to 1.75. Steps are half a unit long, which makes the corridor run from z = 5 to
        // z = 35.
        const glm::vec3 p(std::clamp(a + std::sin(f * g * (a + fi)), -1.75f, 1.75f), 0.0f, 0.5f * fi);
        // Multiples of 8 from 16 to 64 give the seven balls expected below.
        if (i % 8 == 0) balls.push_back(p);
        // The entrance narrows like a funnel: the half width is 2.8 at step 10 and 1.0 at step 19,
        // then 0.75 for the rest.
        const float w = i <= 19 ? 2.8f - 0.2f * (fi - 10.0f) : 0.75f;
        // A wall at or beyond 2 is left out and takes no draw for its height, so drawing before
        // the test would shift all later predictions. The right wall draws before the left one. At
        // step 10 with the line at 0, both sides fall away.
        if (p.x + w < 2.0f) walls.push_back({p.x + w, -r.Range(-0.1f, 0.5f), p.z});
        if (p.x - w > -2.0f) walls.push_back({p.x - w, -r.Range(-0.1f, 0.5f), p.z});
    }

    ASSERT_EQ(balls.size(), 7u);
    ASSERT_EQ(platform->sphereToCollects.size(), pickupsBefore + 7);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const hoop::SphereToCollect* ball = platform->sphereToCollects[pickupsBefore + i];
        // Indices of the corridor's balls start again from 0 instead of continuing those of the
        // layout.
        EXPECT_EQ(ball->index, static_cast<int>(i));
        EXPECT_EQ(ball->transform().localPosition(), balls[i]);
    }
    const auto pieces = LevelWorld::PiecesOf(*platform, {names::kLabyrinthWall});
    ASSERT_EQ(pieces.size(), walls.size());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        EXPECT_EQ(pieces[i]->transform().localPosition(), walls[i]);
        EXPECT_LT(std::abs(walls[i].x), 2.0f);
        EXPECT_EQ(pieces[i]->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

TEST_F(PlatformPieces, BoosterLiesFlatAtADrawnSpotOfItsRow) {
    ASSERT_NE(platform, nullptr);
    engine::Random r = Reseed(4);
    platform->CreateBooster({1.7f, 3.0f, 20.0f});
    const auto boosters = LevelWorld::PiecesOf(*platform, {names::kBooster});
    ASSERT_EQ(boosters.size(), 1u);
    const engine::Transform& t = boosters[0]->transform();
    // Only the z of the requested point counts: the asked x of 1.7 gives way to a drawn one and
    // the height becomes 0.11.
    EXPECT_EQ(t.localPosition(), glm::vec3(r.Range(-1.4f, 1.4f), 0.11f, 20.0f));
    // Turned -90 degrees about x: its local +z looks up, its local -y along the run.
    EXPECT_NEAR(glm::distance(t.TransformDirection({0.0f, 0.0f, 1.0f}), glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f,
                1e-5f);
    EXPECT_NEAR(glm::distance(t.TransformDirection({0.0f, -1.0f, 0.0f}), glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f,
                1e-5f);
}

TEST_F(PlatformPieces, MovingObstacleOperationTakesOneOfTheLastTwoEntries) {
    ASSERT_NE(platform, nullptr);
    std::set<std::string> seen;
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        engine::Random r = Reseed(seed);
        platform->CreateMovingObstacle({0.5f, 0.0f, 10.0f + static_cast<float>(seed)});
        const auto& placed = platform->placedObstacles.back();
        // The upper end of the integer range is exclusive, so the draw yields 3 or 4. It must be
        // the operation's first draw for the twin to match.
        EXPECT_EQ(placed.templateName, names::kObstacles[static_cast<std::size_t>(r.Range(3, 5))]);
        seen.insert(placed.templateName);
    }
    EXPECT_EQ(seen, (std::set<std::string>{names::kObstacles[3], names::kObstacles[4]}));
}

TEST_F(PlatformPieces, AxeAndGapStandExactlyWhereAsked) {
    ASSERT_NE(platform, nullptr);
    platform->CreateAxeObstacle({0.3f, 0.0f, 12.0f});
    platform->CreateGapObstacle({-0.5f, 0.0f, 20.0f});
    const auto axes = LevelWorld::PiecesOf(*platform, {names::kAxe});
    const auto gaps = LevelWorld::PiecesOf(*platform, {names::kGap});
    ASSERT_EQ(axes.size(), 1u);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(axes[0]->transform().localPosition(), glm::vec3(0.3f, 0.0f, 12.0f));
    EXPECT_EQ(gaps[0]->transform().localPosition(), glm::vec3(-0.5f, 0.0f, 20.0f));
    EXPECT_EQ(gaps[0]->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(PlatformPieces, FloorTakesTheLevelColourAndTheRampIsDarker) {
    GameStats::color = {0.9f, 0.5f, 0.2f, 1.0f};
    // Spawned after the colour is set, because the platform takes it during its first frame.
    Platform* tinted = world.SpawnPlatform({0.0f, 0.0f, 48.0f});
    ASSERT_NE(tinted, nullptr);
    ASSERT_TRUE(tinted->ground && tinted->jump);
    EXPECT_EQ(tinted->ground->material()->color(), GameStats::color);
    const glm::vec3 level = engine::Color::ToHsv(GameStats::color);
    const glm::vec3 ramp = engine::Color::ToHsv(tinted->jump->material()->color());
    EXPECT_NEAR(ramp.x, level.x, 1e-4f);
    EXPECT_NEAR(ramp.y, level.y, 1e-4f);
    // The ramp keeps hue and saturation and loses 0.15 of its brightness, here from 0.9 to 0.75.
    EXPECT_NEAR(ramp.z, level.z - 0.15f, 1e-4f);
    EXPECT_EQ(tinted->jump->material()->color().a, 1.0f);
    // Each platform keeps its own colour when the next one is tinted.
    EXPECT_NE(platform->ground->material()->color(), tinted->ground->material()->color());
}

TEST_F(PlatformPieces, ExplodeTakesThePlatformAndItsPiecesASecondLater) {
    ASSERT_NE(platform, nullptr);
    // Ids are kept because the objects themselves are gone by the time of the last checks.
    const std::uint32_t id = platform->gameObject().id();
    const std::uint32_t pickupId = platform->sphereToCollects.front()->gameObject().id();
    platform->Explode();
    // The two waits bracket the delay: still there after 0.9 s, gone after 1.1 s.
    world.StepSeconds(0.9f);
    EXPECT_TRUE(world.scene.IsAlive(id));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(world.scene.IsAlive(id));
    EXPECT_FALSE(world.scene.IsAlive(pickupId));
}

}  // namespace
