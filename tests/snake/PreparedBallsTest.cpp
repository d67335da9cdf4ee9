/*
 * Runs one scenario on freshly built balls and on balls the pool made ahead, and demands the same
 * result from both. The chain is checked right after it is made, for its folding, physics, owner
 * and render lists, and again after it has been drawn out. Prepare has to come before MakePlayer,
 * which takes its balls from the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SnakeWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"

namespace {

using testing_support::SnakeWorld;

// The same chain made from balls built on the spot and from balls the pool built ahead: a
// prepared ball must come out as clean and as live as a fresh one.
class PreparedBalls : public SnakeWorld, public testing::WithParamInterface<bool> {};

// The parameter is true for the prepared run.
TEST_P(PreparedBalls, AChainOfThemIsAsLiveAsOneOfFreshBalls) {
    const bool prepared = GetParam();
    if (prepared) scene.pool().Prepare("Sphere", 12);
    Floor(-5, 60);
    hoop::Player* player = MakePlayer(8);
    hoop::Snake* snake = player->snake1;
    ASSERT_EQ(snake->spheres.size(), 8u);
    // 12 prepared balls less the 8 in the chain leave 4; the fresh run has none to spare.
    EXPECT_EQ(scene.pool().freeCount("Sphere"), prepared ? 4u : 0u);

    const auto& meshes = engine::RenderWorld::Of(scene).meshRenderers();
    const auto& trails = engine::RenderWorld::Of(scene).trails();
    for (std::size_t i = 0; i < snake->spheres.size(); ++i) {
        const hoop::Sphere& ball = *snake->spheres[i];
        EXPECT_TRUE(ball.gameObject().activeInHierarchy()) << "ball " << i;
        // The lead starts unfolded with its collider in the world. The others start folded with
        // theirs out of it, though their rigid bodies are in the world already.
        EXPECT_EQ(ball.folded, i > 0) << "ball " << i;
        EXPECT_EQ(ball.coll->world() != nullptr, i == 0) << "ball " << i;
        EXPECT_NE(ball.rigid->world(), nullptr) << "ball " << i;
        EXPECT_TRUE(ball.rigid->isKinematic()) << "ball " << i;
        EXPECT_EQ(ball.snake.get(), snake) << "ball " << i;
        // Exactly one entry: none would leave the ball undrawn, and two would mean that preparing
        // and taking it both registered it.
        EXPECT_EQ(std::count(meshes.begin(), meshes.end(), ball.mesh), 1) << "ball " << i;
        EXPECT_EQ(std::count(trails.begin(), trails.end(), ball.trail), 1) << "ball " << i;
        EXPECT_EQ(ball.mesh->transform().localPosition(), glm::vec3(0.0f)) << "ball " << i;
    }
    // The copies still waiting are in no list of the world.
    EXPECT_EQ(
        std::count_if(meshes.begin(), meshes.end(),
                      [](const engine::MeshRenderer* m) { return !m->gameObject().activeInHierarchy(); }),
        0);

    // The lead runs 15 units, while seven ropes of 0.5 take 3.5, so by now the whole chain is off
    // the pile.
    StepSeconds(1.5f);
    const auto& balls = snake->spheres;
    ASSERT_EQ(balls.size(), 8u);
    EXPECT_TRUE(balls[0]->isFirst);
    EXPECT_EQ(balls[0]->gameObject().layer(), hoop::layers::kLeadBall);
    for (std::size_t i = 1; i < balls.size(); ++i) {
        const glm::vec3 a = balls[i - 1]->transform().position();
        const glm::vec3 b = balls[i]->transform().position();
        EXPECT_NEAR(glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)), 0.5f, 0.02f) << "ball " << i;
        EXPECT_FALSE(balls[i]->folded) << "ball " << i;
        EXPECT_NE(balls[i]->coll->world(), nullptr) << "ball " << i;
        // Being listed does not prove that a trail works; recorded points do.
        EXPECT_FALSE(balls[i]->trail->points().empty()) << "its trail updates: ball " << i;
    }
}

// Bool supplies false and then true, and the function turns them into the readable test names
// Fresh and Prepared.
INSTANTIATE_TEST_SUITE_P(FreshOrPrepared, PreparedBalls, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "Prepared" : "Fresh";
                         });

}  // namespace
