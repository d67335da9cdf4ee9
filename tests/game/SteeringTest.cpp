#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/render/Camera.h"
#include "snake/Sphere.h"

namespace {

using hoop::GameStats;
using hoop::State;
using testing_support::GameWorld;

class Steering : public GameWorld {
  protected:
    // Level 2: the snake sets off at once, no tutorial. The day's reward, offered over the menu
    // of a fresh install, is closed first, so that the menu itself takes the finger.
    Steering() : GameWorld(2) {
        // The button may be absent, in which case there is nothing to close.
        if (engine::UIButton* close = engine::Canvas::FindButton(scene, "DailyClose")) close->Click();
        StepSeconds(0.5f);
    }

    float PlayerX() { return run().player.get()->transform().position().x; }
    // Screen x whose world point at the steering depth lies `dx` to the right of the centre.
    float ScreenXAt(float dx) {
        const engine::Transform& view = run().mainCamera->transform();
        glm::vec3 p = view.position() + view.forward() * hoop::Steering::kSteeringDepth;
        p.x += dx;
        return run().mainCamera->WorldToScreenPoint(p).x;
    }
    void Finger(bool down, float screenX) { scene.input().SetFinger(down, {screenX, 200.0f}); }
};

TEST_F(Steering, AFingerThatSwipesOnTheMenuStartsTheRunAndGoesOnSteering) {
    Finger(true, ScreenXAt(0.0f));
    Step();
    EXPECT_EQ(GameStats::state, State::Initial);
    EXPECT_TRUE(game().steering.isTouchDown) << "a finger behind the menu takes its anchor points";
    Finger(true, ScreenXAt(0.3f));
    Step(2);
    ASSERT_EQ(GameStats::state, State::Playing) << "the swipe started the run and the held finger took it on";
    Finger(true, ScreenXAt(0.8f));
    StepSeconds(0.5f);
    EXPECT_NEAR(PlayerX(), 1.2f, 0.03f) << "steered from where the finger went down";
}

TEST_F(Steering, APressOnPlayStartsTheRunWithoutMovingTheSnake) {
    engine::UIButton* play = engine::Canvas::FindButton(scene, "PlayButton");
    ASSERT_NE(play, nullptr);
    const glm::vec2 at = play->rect()->ScreenRect().center();
    scene.input().SetFinger(true, at);
    Step();
    // The finger slides 60 pixels while pressed, which would count as steering if the button did
    // not hold the touch.
    scene.input().SetFinger(true, at + glm::vec2(60.0f, 0.0f));
    Step();
    scene.input().SetFinger(false, at + glm::vec2(60.0f, 0.0f));
    Step();
    EXPECT_EQ(GameStats::state, State::Starting) << "the tap started the run; no touch has steered it";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(PlayerX(), 0.0f);
}

TEST_F(Steering, TheSnakeFollowsTheFingerAmplifiedAndReanchorsWithoutAJump) {
    Finger(true, ScreenXAt(0.0f));
    Step();
    EXPECT_EQ(GameStats::state, State::Initial) << "a touch behind the menu moves nothing";
    Finger(false, 0);
    Step();
    // Started by a direct call, so no finger is down when the run begins.
    hoop::UI::Instance->Play();
    EXPECT_EQ(GameStats::state, State::Starting);

    Finger(true, ScreenXAt(0.0f));
    Step();
    EXPECT_EQ(GameStats::state, State::Playing) << "the first touch of a run takes the steering";
    Finger(true, ScreenXAt(0.4f));
    StepSeconds(0.5f);
    EXPECT_NEAR(PlayerX(), 0.6f, 0.03f) << "0.4 of finger travel moves the snake 0.6";

    const float before = PlayerX();
    Finger(false, 0);
    Step();
    // If the old anchor were kept, the snake would head for -0.45 instead of staying near 0.6.
    Finger(true, ScreenXAt(-0.3f));  // touch again somewhere else
    StepSeconds(0.3f);
    EXPECT_NEAR(PlayerX(), before, 0.03f) << "a new touch re-anchors: no jump";

    // 3.3 of travel from the new anchor asks for far more than the track allows, so the limit
    // decides the result.
    Finger(true, ScreenXAt(3.0f));
    StepSeconds(0.5f);
    EXPECT_NEAR(PlayerX(), 1.75f, 1e-3f) << "one snake stays within 1.75";
}

// Held at either side limit, every ball of a long chain that is on screen at all is whole on it:
// the balls nearer the camera trail along the lead's path, out where a camera fixed on the
// centre line cut them off (the left half of the chain at 540 x 960).
struct SideLimitCase {
    glm::vec2 screen;
    float side;
};

class SideLimit : public Steering, public testing::WithParamInterface<SideLimitCase> {};

TEST_P(SideLimit, AChainHeldThereStaysWholeInTheView) {
    const SideLimitCase& c = GetParam();
    scene.input().SetScreenSize(c.screen);
    hoop::UI::Instance->Play();
    Finger(true, ScreenXAt(0.0f));
    Step();
    ASSERT_EQ(GameStats::state, State::Playing);
    hoop::Snake* snake = run().player.get()->snake1;
    snake->CreateSpheres(14, false);
    Finger(true, ScreenXAt(c.side * 2.0f));
    StepSeconds(1.5f);
    ASSERT_NEAR(PlayerX(), c.side * hoop::Steering::kLimitOneSnake, 1e-3f);

    const engine::Camera& camera = *run().mainCamera;
    const glm::vec3 right = camera.transform().right() * hoop::Sphere::kRadius;
    int seen = 0;
    for (const hoop::Sphere* ball : snake->spheres) {
        const glm::vec3 at = ball->transform().position();
        const glm::vec3 centre = camera.WorldToScreenPoint(at);
        if (centre.z <= 0.0f || centre.y < 0.0f || centre.y > c.screen.y) continue;  // under the view
        ++seen;
        EXPECT_GE(camera.WorldToScreenPoint(at - right).x, 0.0f) << "ball " << seen;
        EXPECT_LE(camera.WorldToScreenPoint(at + right).x, c.screen.x) << "ball " << seen;
    }
    EXPECT_GE(seen, 6) << "the chain is in the picture";
}

INSTANTIATE_TEST_SUITE_P(Windows, SideLimit,
                         testing::Values(SideLimitCase{{540.0f, 960.0f}, -1.0f},
                                         SideLimitCase{{540.0f, 960.0f}, 1.0f},
                                         SideLimitCase{{720.0f, 1560.0f}, -1.0f},
                                         SideLimitCase{{720.0f, 1560.0f}, 1.0f}),
                         [](const testing::TestParamInfo<SideLimitCase>& param) {
                             const SideLimitCase& c = param.param;
                             return std::to_string(static_cast<int>(c.screen.x)) + "x" +
                                    std::to_string(static_cast<int>(c.screen.y)) +
                                    (c.side < 0.0f ? "Left" : "Right");
                         });

}  // namespace
