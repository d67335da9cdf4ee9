/*
 * Breaks obstacles directly and by rolling balls into them, and checks what disappears at once,
 * what plays on and when the object goes. Explode turns off collider and mesh and starts the
 * particles, while the object itself stays for about a second. Fever decides whether the ball or
 * the block gives way, and a separate call adds the points and raises their label.
 */
#include <gtest/gtest.h>

#include "core/Main.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "level/Obstacle.h"
#include "level/ObstacleAxe.h"
#include "level/ObstacleTestSupport.h"

namespace {

using hoop::GameStats;
using hoop::Obstacle;
using level_test::PieceWorld;
using level_test::TraceCapture;
namespace names = hoop::level_templates;

// Passes a null piece on as a null obstacle, so one check in the test covers both a missing
// template and a missing component.
Obstacle* FirstObstacle(engine::GameObject* piece) {
    return piece ? piece->GetComponentInChildren<Obstacle>() : nullptr;
}

// The templates whose single body stands still where it is put.
const std::vector<std::string> kStandingKinds = {names::kObstacles[0],      names::kObstacles[1],
                                                 names::kObstacles[2],      names::kChessObstacles[0],
                                                 names::kChessObstacles[1], names::kLabyrinthWall};

TEST(ObstacleBreak, BlockVanishesAtOnceAndGoesASecondLater) {
    for (const std::string& kind : kStandingKinds) {
        SCOPED_TRACE(kind);
        // A new world and trace for each kind, so that the single event expected below can only
        // come from this obstacle.
        PieceWorld world;
        TraceCapture trace;
        Obstacle* obstacle = FirstObstacle(world.Place(kind, {0.0f, 0.0f, 10.0f}));
        ASSERT_NE(obstacle, nullptr);
        ASSERT_TRUE(obstacle->coll && obstacle->mesh && obstacle->explodeParticles);
        EXPECT_EQ(obstacle->gameObject().layer(), hoop::layers::kObstacle);
        EXPECT_EQ(&obstacle->coll->gameObject(), &obstacle->gameObject());  // where a ball looks for it
        // Taken while the obstacle is alive, because its pointer can't be used once it has been
        // destroyed.
        const std::uint32_t id = obstacle->gameObject().id();

        obstacle->Explode();
        EXPECT_FALSE(obstacle->coll->enabled());
        EXPECT_FALSE(obstacle->mesh->enabled());
        EXPECT_TRUE(obstacle->explodeParticles->IsPlaying());
        // The two steps enclose the one second: the object must still exist at 0.9 and be gone by
        // 1.1.
        world.StepSeconds(0.9f);
        EXPECT_TRUE(world.scene.IsAlive(id));
        world.StepSeconds(0.2f);
        EXPECT_FALSE(world.scene.IsAlive(id));

        const auto broken = trace.Events("obstacle_broken");
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_EQ(broken[0]["template"], kind);
    }
}

TEST(ObstacleBreak, AxeLosesBladeAndHaftTogether) {
    PieceWorld world;
    // The lookup returns the base type, and the cast gives null if the template carries another
    // kind of obstacle.
    auto* axe =
        dynamic_cast<hoop::ObstacleAxe*>(FirstObstacle(world.Place(names::kAxe, {0.0f, 0.0f, 10.0f})));
    ASSERT_NE(axe, nullptr);
    ASSERT_TRUE(axe->mesh && axe->mesh2 && axe->explodeParticles && axe->explodeParticles2);
    axe->Explode();
    // One collider serves both parts, so turning it off covers blade and haft, while meshes and
    // particles come in pairs.
    EXPECT_FALSE(axe->coll->enabled());
    EXPECT_FALSE(axe->mesh->enabled());
    EXPECT_FALSE(axe->mesh2->enabled());
    EXPECT_TRUE(axe->explodeParticles->IsPlaying());
    EXPECT_TRUE(axe->explodeParticles2->IsPlaying());
}

// A ball rolling into each standing kind: in fever it breaks the block and rolls on; otherwise
// it bursts and the block stays.
TEST(ObstacleBreak, BallBreaksBlocksInFeverAndBurstsOnThemOtherwise) {
    for (bool fever : {true, false})
        for (const std::string& kind : kStandingKinds) {
            SCOPED_TRACE(kind + (fever ? " in fever" : ""));
            PieceWorld world;
            // The flag is static and outlives the world, so it is written in every pass, also when
            // it is false.
            GameStats::isFever = fever;
            Obstacle* obstacle = FirstObstacle(world.Place(kind, {0.0f, 0.0f, 6.0f}));
            ASSERT_NE(obstacle, nullptr);
            // The ball has at most 3 units to go at 6 units a second, so it arrives within about
            // half a second and has time left to break the block or burst.
            hoop::Sphere* ball = world.AddSnakeBall({0.0f, 0.25f, 3.0f}, {0.0f, 0.0f, 6.0f});
            world.StepSeconds(1.0f);
            EXPECT_EQ(obstacle->broken(), fever);
            EXPECT_EQ(ball->exploded, !fever);
        }
}

TEST(ObstacleBreak, ShowPlusAddsTheLevelPointsWithARisingLabel) {
    PieceWorld world;
    hoop::Main::SetLevel(4);
    // Starting from 10 shows that the points are added, not assigned: at level 4 they are 5, which
    // gives 15 and the label "+5".
    GameStats::score = 10;
    Obstacle* obstacle = FirstObstacle(world.Place(names::kObstacles[0], {0.5f, 0.0f, 12.0f}));
    ASSERT_NE(obstacle, nullptr);
    obstacle->ShowPlus();
    EXPECT_EQ(GameStats::score, 15);
    engine::GameObject* plus = world.scene.Find(names::kPlusObstacle);
    ASSERT_NE(plus, nullptr);
    const std::uint32_t id = plus->id();
    const auto* label = plus->GetComponent<engine::TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "+5");
    // The label starts half a unit above the obstacle's position.
    const glm::vec3 start = obstacle->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
    EXPECT_EQ(plus->transform().position(), start);
    // Follows the label through its life: at 0.2 seconds it has grown to 1.5 and is fully opaque,
    // at 0.9 it is less than half visible, and by 1.1 it is destroyed.
    world.StepSeconds(0.2f);
    EXPECT_NEAR(plus->transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    world.StepSeconds(0.7f);
    EXPECT_LT(label->alpha(), 0.5f);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(world.scene.IsAlive(id));
}

}  // namespace
