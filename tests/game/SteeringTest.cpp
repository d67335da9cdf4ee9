#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/render/Camera.h"

namespace {

using hoop::GameStats;
using hoop::State;
using testing_support::GameWorld;

class Steering : public GameWorld {
  protected:
    // Level 2: the snake sets off at once, no tutorial. The day's reward, offered over the menu
    // of a fresh install, is closed first, so that the menu itself takes the finger.
    Steering() : GameWorld(2) {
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
    Finger(true, ScreenXAt(-0.3f));  // touch again somewhere else
    StepSeconds(0.3f);
    EXPECT_NEAR(PlayerX(), before, 0.03f) << "a new touch re-anchors: no jump";

    Finger(true, ScreenXAt(3.0f));
    StepSeconds(0.5f);
    EXPECT_NEAR(PlayerX(), 1.75f, 1e-3f) << "one snake stays within 1.75";
}

}  // namespace
