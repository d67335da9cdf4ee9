#include <gtest/gtest.h>

#include <string>

#include "SnakeGameWorld.h"
#include "level/ObstacleMoving.h"
#include "level/ObstacleMovingBase.h"
#include "level/ObstaclePop.h"
#include "level/ObstaclePopBase.h"
#include "level/PlatformTemplates.h"
#include "level/PlatformTestWorld.h"

namespace {

using testing_support::SnakeGameWorld;
namespace names = hoop::level_templates;

// A real chain, its balls placed by the chain every frame (kinematic, the surfaces left out of
// their contacts), rolls past a moving block and a popping group: the ball that gets by sets the
// obstacle off.
class ChainObstacleTrigger : public SnakeGameWorld {
  protected:
    ChainObstacleTrigger() { hoop::RegisterPlatformTemplates(scene.templates()); }

    engine::GameObject* PlaceObstacle(const std::string& name, float z) {
        engine::GameObject* piece = scene.Spawn(name, {0.0f, 0.0f, z});
        Step();
        return piece;
    }

    level_test::TraceCapture trace;
};

// Heights of the group's blocks, as the fraction of their template height they show.
std::vector<float> PopHeights(const hoop::ObstaclePopBase& base) {
    std::vector<float> heights;
    for (const hoop::ObstaclePop* pop : base.obstacles)
        heights.push_back(pop->coll->transform().localScale().y);
    return heights;
}

TEST_F(ChainObstacleTrigger, TheChainSinksAMovingBlockItGetsBy) {
    Floor(-5, 40);
    engine::GameObject* piece = PlaceObstacle(names::kObstacles[3], 6.0f);
    ASSERT_NE(piece, nullptr);
    auto* block = piece->GetComponentInChildren<hoop::ObstacleMoving>();
    ASSERT_NE(block, nullptr);
    hoop::Player* player = MakePlayer(8);
    StepSeconds(0.3f);
    EXPECT_EQ(block->coll->transform().localPosition().y, 0.0f) << "not yet reached";

    StepSeconds(1.5f);
    ASSERT_FALSE(player->snake1->spheres.empty()) << "some of the chain got by";
    EXPECT_FLOAT_EQ(block->coll->transform().localPosition().y, hoop::ObstacleMoving::kSinkDepth);
    const auto triggered = trace.Events("obstacle_triggered");
    ASSERT_EQ(triggered.size(), 1u) << "reported once, however many balls pass";
    EXPECT_EQ(triggered[0]["template"], names::kObstacles[3]);
}

TEST_F(ChainObstacleTrigger, TheChainFlattensAPopGroupItGetsBy) {
    Floor(-5, 40);
    engine::GameObject* piece = PlaceObstacle(names::kObstacles[4], 6.0f);
    ASSERT_NE(piece, nullptr);
    auto* base = piece->GetComponent<hoop::ObstaclePopBase>();
    ASSERT_NE(base, nullptr);
    hoop::Player* player = MakePlayer(8);
    StepSeconds(1.8f);
    ASSERT_FALSE(player->snake1->spheres.empty()) << "some of the chain got by";
    for (float height : PopHeights(*base)) EXPECT_FLOAT_EQ(height, hoop::ObstaclePop::kFlatScale);
    const auto triggered = trace.Events("obstacle_triggered");
    ASSERT_EQ(triggered.size(), 1u);
    EXPECT_EQ(triggered[0]["template"], names::kObstacles[4]);
    // Flat they stay: a second pass meets nothing to rise.
    StepSeconds(3.0f);
    for (float height : PopHeights(*base)) EXPECT_FLOAT_EQ(height, hoop::ObstaclePop::kFlatScale);
}

}  // namespace
