/*
 * Explodes one obstacle from each of several templates during a destroy-obstacles challenge and
 * checks how far the count and the HUD text move. Each case builds its own world, sets the shared
 * GameStats and installs a controller and HUD in the run before the piece is placed and broken.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "game/GamePlay.h"
#include "level/Obstacle.h"
#include "level/ObstacleTestSupport.h"
#include "level/PlatformTemplates.h"
#include "ui/ProgressBar.h"

namespace {

using hoop::GameStats;
using hoop::GameType;
using hoop::Obstacle;
using level_test::PieceWorld;
namespace names = hoop::level_templates;

// Passes null on, so a piece that did not spawn fails the caller's ASSERT_NE instead of crashing
// here.
Obstacle* FirstObstacle(engine::GameObject* piece) {
    return piece ? piece->GetComponentInChildren<Obstacle>() : nullptr;
}

struct ChallengeCase {
    std::string kind;
    int points;  // added to the challenge count by breaking one body
};

TEST(ObstacleBreak, DestroyChallengeCountsEveryBlockOnceButNoAxe) {
    const ChallengeCase cases[] = {
        {names::kObstacles[0], 1}, {names::kObstacles[3], 1}, {names::kObstacles[4], 1}, {names::kAxe, 0}};
    for (const ChallengeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        PieceWorld world;
        GameStats::type = GameType::ChallengeDestroyObstacles;
        GameStats::challengeToScore = 50;
        GameStats::score = 3;
        // The break tells the run, whose controller puts the count on the HUD.
        engine::GameObject* controller = world.scene.CreateObject("GamePlay");
        controller->SetActive(false);
        hoop::RunContext::Of(world.scene)
            .Install({}, controller->AddComponent<hoop::GamePlay>(),
                     world.scene.CreateObject("HUD")->AddComponent<hoop::ProgressBar>(), nullptr);
        Obstacle* obstacle = FirstObstacle(world.Place(c.kind, {0.0f, 0.0f, 10.0f}));
        ASSERT_NE(obstacle, nullptr);
        obstacle->Explode();
        // Must add nothing: a block takes the score from 3 to 4 and not to 5, and the axe leaves
        // it at 3.
        obstacle->Explode();  // a second ball in the same step
        EXPECT_EQ(GameStats::score, 3 + c.points);
        ASSERT_NE(hoop::ProgressBar::Instance, nullptr);
        if (c.points > 0) {
            // The starting 3 plus one point, over the challengeToScore set above.
            EXPECT_EQ(hoop::ProgressBar::Instance->scoreLabel, "4 / 50");
        }
    }
}

}  // namespace
