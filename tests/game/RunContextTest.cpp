/*
 * Checks which objects a scene's RunContext hands out as its answerers, and which of them may
 * declare a challenge won. The GameWorld fixture has built the scene and stepped one frame before
 * a test body runs, so the singletons compared here exist already. The tests write the global
 * GameStats fields directly, call the HUD or the controller, and then read back state, labels and
 * outcomes.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/RunContext.h"
#include "engine/render/Camera.h"
#include "snake/Snake.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"

namespace {

using hoop::GameStats;
using hoop::State;
using testing_support::GameWorld;

class Run : public GameWorld {};

TEST_F(Run, TheSceneInstallsTheControllerAndTheHudAsItsAnswerers) {
    EXPECT_EQ(run().control(), hoop::GamePlay::Instance);
    EXPECT_EQ(run().hud(), hoop::ProgressBar::Instance);
    EXPECT_EQ(run().bossMeter(), hoop::BossBar::Instance);
    ASSERT_NE(run().mainCamera, nullptr);
    EXPECT_FALSE(run().skins.empty());
    EXPECT_FALSE(run().backgrounds.empty());
    EXPECT_NE(run().player.get(), nullptr) << "platform 1's player, built behind the menu";
}

// The HUD only shows a challenge's count; the controller decides the win, once an attempt in
// the trace and the bots' eyes, however often the count reaches the target.
TEST_F(Run, AChallengeCountAtItsTargetIsWonByTheControllerNotTheHud) {
    GameStats::type = hoop::GameType::ChallengeDestroyObstacles;
    GameStats::challengeToScore = 2;
    GameStats::score = 2;
    game().PlayChallenge();
    hoop::ProgressBar& hud = *hoop::ProgressBar::Instance;
    hud.UpdateChallenge();
    EXPECT_EQ(hud.scoreLabel, "2 / 2");
    EXPECT_EQ(GameStats::state, State::Starting) << "the HUD alone decides nothing";
    EXPECT_FALSE(game().outcomes.challengeWonThisAttempt());

    game().ChallengeScored();
    EXPECT_EQ(GameStats::state, State::Ended);
    EXPECT_EQ(hud.challengeLabel, "Complete");
    EXPECT_TRUE(game().outcomes.challengeWonThisAttempt());

    // A new attempt drops the win recorded by the last one: the same ChallengeScored call with 1
    // of 2 must leave the flag false.
    game().PlayChallenge();
    GameStats::score = 1;
    game().ChallengeScored();
    EXPECT_EQ(hud.scoreLabel, "1 / 2");
    EXPECT_EQ(GameStats::state, State::Starting) << "below the target the attempt goes on";
    EXPECT_FALSE(game().outcomes.challengeWonThisAttempt());
}

TEST_F(Run, ItsAnswerersReadAsNullOnceTheyAreGone) {
    engine::GameObject& controller = hoop::GamePlay::Instance->gameObject();
    engine::GameObject& hud = hoop::ProgressBar::Instance->gameObject();
    scene.Destroy(&controller);
    scene.Destroy(&hud);
    // The answerers are read after a whole frame has passed since Destroy; the moment in between
    // is left open.
    Step();
    EXPECT_EQ(run().control(), nullptr);
    EXPECT_EQ(run().hud(), nullptr);
    EXPECT_NE(run().mainCamera, nullptr) << "the scene's own pieces stay";
    // A ball lost on a spike now asks nobody to check the platform's end.
    GameStats::spheresCount = 1;
    // The lost ball is the last one and none is in the ring, so spheresCount falls from 1 to 0.
    // The half second leaves room for an end check that would come later than the hit itself.
    GameStats::spheresIn = 0;
    hoop::Snake::HitSpike(scene);
    StepSeconds(0.5f);
    EXPECT_EQ(GameStats::spheresCount, 0);
    EXPECT_NE(GameStats::state, State::Ended);
}

}  // namespace
