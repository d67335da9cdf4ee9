/*
 * Moves an object frame by frame and checks which points its trail keeps: young enough, far enough
 * apart, in order and in world space. The fixture sets a lifetime of 0.5 s and a spacing of 0.1,
 * and Run moves the ball before each frame, so the trail sees the new position.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"

namespace {

class TrailRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ball = scene.CreateObject("ball");
        trail = ball->AddComponent<engine::TrailRenderer>();
        trail->SetTime(0.5f);
        trail->SetMinVertexDistance(0.1f);
    }
    // Moves the ball by `step` along z each frame.
    void Run(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            ball->transform().Translate({0.0f, 0.0f, step});
            scene.Frame(dt);
        }
    }
    static constexpr float dt = 1.0f / 60.0f;
    engine::Scene scene;
    engine::GameObject* ball = nullptr;
    engine::TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, KeepsOnlyPointsYoungerThanItsTimeInOrder) {
    // Each step of 0.2 exceeds the spacing of 0.1, so every frame adds a point. 120 frames are 2
    // s, long enough for old points to have been dropped.
    Run(120, 0.2f);
    const auto& points = trail->points();
    // Half a second at 60 frames: about 30 points, oldest first, newest at the ball.
    EXPECT_GE(points.size(), 29u);
    EXPECT_LE(points.size(), 31u);
    EXPECT_NEAR(points.back().position.z, ball->transform().position().z, 1e-4f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i].time, points[i - 1].time);
        EXPECT_GT(points[i].position.z, points[i - 1].position.z);
    }
    EXPECT_LE(scene.time().time() - points.front().time, 0.5 + 1e-6);
}

TEST_F(TrailRendererTest, SkipsPointsCloserThanMinVertexDistance) {
    Run(30, 0.01f);
    // From z = 0.01 to 0.30 in 0.01 steps with a 0.1 spacing: points near 0.01, 0.11 and 0.21.
    EXPECT_EQ(trail->points().size(), 3u);
}

TEST_F(TrailRendererTest, ClearForgetsHistoryAndStoppedTrailFadesOut) {
    Run(20, 0.2f);
    ASSERT_FALSE(trail->points().empty());
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
    ball->transform().SetPosition({5.0f, 0.0f, 0.0f});
    // The ball stands still in this frame, yet a point is expected: after Clear there is no
    // earlier point to measure the spacing from.
    Run(1, 0.0f);
    ASSERT_EQ(trail->points().size(), 1u);
    EXPECT_EQ(trail->points().front().position, glm::vec3(5.0f, 0.0f, 0.0f));

    trail->SetEmitting(false);
    // Ten frames are 0.17 s, so the old point is still alive, and the moving ball adds none. The
    // next 30 bring its age to 0.67 s, past the limit of 0.5 s.
    Run(10, 0.2f);
    EXPECT_EQ(trail->points().size(), 1u);
    Run(30, 0.2f);
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(TrailRendererTest, InAWorldNothingDrawsItKeepsNoPoints) {
    engine::RenderWorld::Of(scene).SetDrawn(false);
    Run(30, 0.2f);
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(TrailRendererTest, UsesWorldPositionOfAChildObject) {
    engine::GameObject* child = scene.CreateObject("mesh", &ball->transform());
    child->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* childTrail = child->AddComponent<engine::TrailRenderer>();
    // Only the parent moves; the child's offset of 1 in y is added to it, which gives (3, 1, 7).
    ball->transform().SetPosition({3.0f, 0.0f, 7.0f});
    scene.Frame(dt);
    ASSERT_EQ(childTrail->points().size(), 1u);
    EXPECT_EQ(childTrail->points().back().position, glm::vec3(3.0f, 1.0f, 7.0f));
}

}  // namespace
