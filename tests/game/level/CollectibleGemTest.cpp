/*
 * Places a gem on a platform, has balls fall on it or calls Hit directly, and checks the score,
 * the HUD text, the floating label and the traced pickup that follow. The fixture builds the
 * camera and HUD and sets the level and score before placing the gem, so each test starts from the
 * same numbers.
 */
#include <gtest/gtest.h>

#include "core/Main.h"
#include "core/RunContext.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "level/Gem.h"
#include "level/ObstacleTestSupport.h"
#include "ui/ProgressBar.h"

namespace {

using hoop::GameStats;
using hoop::Gem;
using level_test::PieceWorld;
using level_test::TraceCapture;
namespace names = hoop::level_templates;

class CollectibleGem : public testing::Test {
  protected:
    CollectibleGem() {
        camera = world.scene.CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.0f, 2.5f, -5.5f});
        hud = world.scene.CreateObject("HUD")->AddComponent<hoop::ProgressBar>();
        hoop::RunContext::Of(world.scene).Install({}, nullptr, hud, nullptr);
        hoop::Main::SetLevel(7);
        // A start other than zero shows that the gem adds to the score: level 7 makes it worth 7 +
        // 1 = 8, and 20 + 8 = 28.
        GameStats::score = 20;
        gem = world.Place(names::kGem, {0.0f, 0.0f, 5.0f})->GetComponent<Gem>();
    }

    // A ball falling onto the gem from above.
    void DropBall() {
        world.AddBall({0.0f, 1.0f, 5.0f});
        world.StepSeconds(0.25f);
    }

    PieceWorld world;
    engine::GameObject* camera = nullptr;
    hoop::ProgressBar* hud = nullptr;
    Gem* gem = nullptr;
};

TEST_F(CollectibleGem, GemIsWorthOneMoreThanTheLevelWithALabelByTheCamera) {
    TraceCapture trace;
    ASSERT_TRUE(gem && gem->coll && gem->mesh);
    EXPECT_EQ(gem->gameObject().layer(), hoop::layers::kObstacle);
    // Taken while the gem exists, because the object is destroyed before the last check and the
    // pointer can't be used by then.
    const std::uint32_t id = gem->gameObject().id();
    DropBall();
    EXPECT_EQ(GameStats::score, 28);
    EXPECT_EQ(hud->scoreLabel, "28");
    EXPECT_FALSE(gem->coll->enabled());

    engine::GameObject* plus = world.scene.Find(names::kPlusGem);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->GetComponent<engine::TextLabel>()->text(), "+8");
    EXPECT_EQ(PieceWorld::PiecesOf(*world.platform, {names::kGemParticles}).size(), 1u);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(world.scene.IsAlive(id));

    const auto pickups = trace.Events("pickup");
    ASSERT_EQ(pickups.size(), 1u);
    EXPECT_EQ(pickups[0]["kind"], "gem");
    EXPECT_EQ(pickups[0]["score"], 28);
}

TEST_F(CollectibleGem, LabelStartsByTheCameraAndDriftsBack) {
    gem->Hit();
    engine::GameObject* plus = world.scene.Find(names::kPlusGem);
    ASSERT_NE(plus, nullptr);
    const glm::vec3 start = camera->transform().position() + Gem::kPlusOffset;
    EXPECT_EQ(plus->transform().position(), start);
    const std::uint32_t id = plus->id();
    // Brackets the label's life: at 0.95 s it is one unit back and almost transparent, and 0.1 s
    // later it must be gone.
    world.StepSeconds(0.95f);
    ASSERT_TRUE(world.scene.IsAlive(id));
    EXPECT_NEAR(plus->transform().position().z, start.z - 1.0f, 0.05f);
    EXPECT_LT(plus->GetComponent<engine::TextLabel>()->alpha(), 0.1f);
    world.StepSeconds(0.1f);
    EXPECT_FALSE(world.scene.IsAlive(id));
}

TEST_F(CollectibleGem, WithoutPlusLabelsTheGemStillScores) {
    hoop::TESTING::removePlus = true;
    DropBall();
    EXPECT_EQ(GameStats::score, 28);
    EXPECT_EQ(world.scene.Find(names::kPlusGem), nullptr);
}

TEST_F(CollectibleGem, SecondBallFindsTheGemGone) {
    world.AddBall({0.0f, 1.0f, 5.0f});
    // Starts 0.05 higher and slightly to the side, so it comes down just behind the first ball. A
    // gem that paid twice would give 20 + 8 + 8 = 36.
    world.AddBall({0.05f, 1.05f, 5.0f}, glm::vec3(0.0f), hoop::layers::kFollowBall);
    world.StepSeconds(0.3f);
    EXPECT_EQ(GameStats::score, 28);
}

}  // namespace
