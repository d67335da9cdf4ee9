/*
 * Plays levels and challenges through the game's own objects and checks the state they leave.
 * FinishPlatform settles a platform with given numbers of balls in and missed, StepSeconds lets
 * what follows run its time, and the tests then read the static GameStats, the bars and the
 * screens. A platform change shows at once, but fever starts only later, so the length of the
 * steps matters. One test hands the balls to a ring's judge directly instead.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/LevelColor.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/RecordingHaptics.h"
#include "level/RingCollider.h"
#include "level/Rings.h"
#include "level/RingsBoss.h"
#include "level/RingsFunnel.h"
#include "snake/Sphere.h"

namespace {

using hoop::GameStats;
using hoop::State;
using testing_support::GameWorld;

class Level : public GameWorld {};

TEST_F(Level, TheFirstFrameBuildsPlatformOneBehindTheMenu) {
    EXPECT_EQ(GameStats::state, State::Initial);
    EXPECT_EQ(GameStats::spawnCounter, 1);
    EXPECT_TRUE(hoop::UI::Instance->menu->activeSelf());
    EXPECT_EQ(GameStats::spheresCount, 1) << "a fresh attempt starts with one ball";
    EXPECT_EQ(GameStats::color, hoop::LevelColor(1, 0, 0));
}

TEST_F(Level, TenPlatformsEndInTheirRingsAndKeepTheLevelColours) {
    hoop::UI::Instance->Play();
    for (int platform = 1; platform <= 10; ++platform) {
        SCOPED_TRACE(platform);
        EXPECT_EQ(GameStats::spawnCounter, platform);
        EXPECT_EQ(GameStats::color, hoop::LevelColor(1, platform - 1, 0));
        hoop::Rings* ring = game().level.rings.get();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(dynamic_cast<hoop::RingsFunnel*>(ring) != nullptr, platform == 9);
        EXPECT_EQ(dynamic_cast<hoop::RingsBoss*>(ring) != nullptr, platform == 10);
        // Platforms lie 48 units apart with the ring 47 in: 47 for the first, 479 for the tenth.
        EXPECT_NEAR(ring->transform().position().z, 48.0f * (platform - 1) + 47.0f, 1e-3f);
        // The boss platform is left unplayed, so the checks below see it freshly built.
        if (platform == 10) break;
        FinishPlatform(3);
        StepSeconds(0.6f);
    }
    EXPECT_TRUE(GameStats::isFinish);
    EXPECT_FLOAT_EQ(hoop::ProgressBar::Instance->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(hoop::ProgressBar::Instance->opacity, 0.0f) << "the boss platform hides the progress bar";
    EXPECT_FLOAT_EQ(hoop::BossBar::Instance->opacity, 1.0f);
    EXPECT_EQ(GameStats::spheresCount, 3) << "the next platform gets exactly the balls that went in";
}

// A clean platform adds to the streak, and the streak brings fever on the next one. Fever can
// still be running on the funnel platform; what the funnel does not do is extend it, since even a
// clean pass there leaves the counter at 0.
TEST_F(Level, FeverFollowsACleanPlatformButNeverTheFunnel) {
    hoop::UI::Instance->Play();
    FinishPlatform(2);
    EXPECT_EQ(GameStats::feverCounter, 1);
    EXPECT_FALSE(GameStats::isFever);
    StepSeconds(0.6f);
    EXPECT_TRUE(GameStats::isFever) << "fever starts half a second after the platform change";
    EXPECT_NE(run().player.get()->snake2.get(), nullptr) << "two balls in a streak make two snakes";

    // One ball in and one missed: the platform is passed, but not clean.
    FinishPlatform(1, 1);
    EXPECT_EQ(GameStats::feverCounter, 0) << "a miss ends the streak";
    StepSeconds(0.6f);
    EXPECT_FALSE(GameStats::isFever);

    while (GameStats::spawnCounter < 9) {
        FinishPlatform(2);
        StepSeconds(0.6f);
    }
    EXPECT_TRUE(GameStats::isFever) << "the streak runs onto the funnel platform";
    FinishPlatform(2);  // a clean funnel platform
    EXPECT_EQ(GameStats::feverCounter, 0);
    StepSeconds(0.6f);
    EXPECT_FALSE(GameStats::isFever);
}

TEST_F(Level, ALossLeavesTheMarkerWhereTheAttemptEnded) {
    hoop::UI::Instance->Play();
    for (int i = 0; i < 3; ++i) {
        FinishPlatform(1);
        StepSeconds(0.1f);
    }
    ASSERT_EQ(GameStats::spawnCounter, 4);
    // No ball goes in, which ends the run on the fourth platform with three behind it; spawnDead
    // holds that 3.
    FinishPlatform(0, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(GameStats::state, State::Ended);
    EXPECT_TRUE(hoop::UI::Instance->endGame->activeSelf());
    EXPECT_EQ(GameStats::spawnDead, 3);
    EXPECT_FLOAT_EQ(hoop::ProgressBar::Instance->deadFlagPosition.x, -30.0f);

    game().Reset();  // retry
    EXPECT_TRUE(hoop::ProgressBar::Instance->deadFlagShown);
    EXPECT_EQ(GameStats::score, 0);
}

TEST_F(Level, AReviveRebuildsTheSamePlatformWithOneBall) {
    hoop::UI::Instance->Play();
    for (int i = 0; i < 4; ++i) {
        FinishPlatform(2);
        StepSeconds(0.1f);
    }
    ASSERT_EQ(GameStats::spawnCounter, 5);
    const glm::vec4 colour = GameStats::color;
    FinishPlatform(0, 2);
    StepSeconds(0.3f);
    game().Revive();
    EXPECT_EQ(GameStats::spawnCounter, 5);
    EXPECT_EQ(GameStats::spheresCount, 1);
    EXPECT_EQ(GameStats::color, colour);
    EXPECT_EQ(GameStats::state, State::Starting);
    EXPECT_TRUE(GameStats::revived);
    // Four platforms are passed of the nine before the boss, and the revival keeps that progress.
    EXPECT_NEAR(hoop::ProgressBar::Instance->fillAmount, 4.0f / 9.0f, 1e-5f);
}

TEST_F(Level, BeatingTheBossWinsTheLevelAndCarriesTheScore) {
    hoop::UI::Instance->Play();
    while (GameStats::spawnCounter < 10) {
        FinishPlatform(3);
        StepSeconds(0.6f);
    }
    EXPECT_FALSE(GameStats::isFever) << "the boss platform is never in fever";
    hoop::BossBar& boss = *hoop::BossBar::Instance;
    EXPECT_EQ(boss.maxAmount, 2);
    // The hits are given to the bar directly, because FinishPlatform alone does not fill it, as
    // the next test shows.
    for (int i = 0; i < boss.maxAmount; ++i) boss.UpdateProgress(true);
    FinishPlatform(3);
    const int score = GameStats::score;
    EXPECT_GT(score, 0);
    EXPECT_EQ(GameStats::state, State::Won);
    EXPECT_EQ(hoop::Main::level(), 2);
    EXPECT_EQ(hoop::Main::scoreBest(), score);
    StepSeconds(1.0f);
    // Play goes on from the won state with the score kept, whereas a reset after a loss puts it
    // back to 0.
    hoop::UI::Instance->Play();  // play on: the next level, score carried
    EXPECT_EQ(GameStats::spawnCounter, 1);
    EXPECT_EQ(GameStats::score, score);
    EXPECT_EQ(GameStats::state, State::Starting);
}

TEST_F(Level, TheBossWithoutEnoughHitsLosesTheRun) {
    hoop::UI::Instance->Play();
    while (GameStats::spawnCounter < 10) {
        FinishPlatform(3);
        StepSeconds(0.6f);
    }
    // Three balls go in, yet the boss bar has had no hits, and that decides the run.
    FinishPlatform(3);
    StepSeconds(0.3f);
    EXPECT_EQ(GameStats::state, State::Ended);
}

TEST_F(Level, TheBallThatFillsTheBossBarWinsTheLevel) {
    hoop::UI::Instance->Play();
    while (GameStats::spawnCounter < 10) {
        // Two balls a platform leave two on the boss platform, just the number of hits the bar
        // needs at level 1.
        FinishPlatform(2);
        StepSeconds(0.6f);
    }
    std::vector<hoop::RingCollider*> judges;
    game().level.rings.get()->gameObject().GetComponentsInChildren(judges);
    ASSERT_FALSE(judges.empty());
    // A copy, so the loop stays valid even if judging a ball changes the snake's own list.
    const std::vector<hoop::Sphere*> balls = run().player.get()->snake1->spheres;
    ASSERT_EQ(balls.size(), 2u);
    ASSERT_EQ(hoop::BossBar::Instance->maxAmount, 2);
    for (hoop::Sphere* ball : balls) {
        ball->transform().SetPosition(game().level.rings.get()->ring->position());
        // The handler is called by hand, with no frame between the balls, so the second call must
        // count its hit before it settles the platform. The other way round the bar would stand at
        // one of two and the run would be lost.
        judges.front()->OnTriggerEnter(*ball->coll);
    }
    EXPECT_TRUE(hoop::BossBar::Instance->isDone());
    EXPECT_EQ(GameStats::state, State::Won)
        << "the last ball's hit is counted before the platform is decided";
    // Time for a loss to come through, had one been set off as well.
    StepSeconds(0.3f);
    EXPECT_EQ(GameStats::state, State::Won);
}

TEST_F(Level, ALossVibratesTheDeviceOnlyWhileVibrationIsOn) {
    for (const bool vibrate : {true, false}) {
        SCOPED_TRACE(vibrate);
        hoop::Main::SetVibrate(vibrate);
        game().Reset();
        hoop::UI::Instance->Play();
        testing_support::RecordingHaptics haptics;
        engine::Haptics::Install(&haptics);
        FinishPlatform(0, 1);
        StepSeconds(0.3f);
        // Removed before the assertion, which may leave the test early, and before the recorder
        // goes out of scope.
        engine::Haptics::Install(nullptr);
        ASSERT_EQ(GameStats::state, State::Ended);
        EXPECT_EQ(haptics.impacts, vibrate ? "V" : "") << "the device's vibration, not an impact";
    }
}

TEST_F(Level, TheCameraRisesToWatchTheFlightAndComesDownWithTheSwoop) {
    hoop::UI::Instance->Play();
    StepSeconds(1.0f);
    engine::Transform& camera = run().mainCamera->transform();
    EXPECT_NEAR(camera.position().y, 2.5f, 1e-3f) << "following the snake";
    const float followZ = camera.position().z;
    run().player.get()->followCam = false;  // what the lead ball does when it reaches the ramp
    StepSeconds(1.0f);
    const glm::vec3 ring = game().level.rings.get()->transform().position();
    EXPECT_NEAR(camera.position().y, ring.y + hoop::CameraRig::kRingViewFromRing.y, 1e-3f);
    EXPECT_NEAR(camera.position().z, ring.z + hoop::CameraRig::kRingViewFromRing.z, 1e-3f);

    FinishPlatform(1);
    EXPECT_EQ(GameStats::spawnCounter, 2);
    // Up to the frame the new snake sets off (1.5 s on, as the swoop ends), before the camera
    // follows it again.
    for (int i = 0; i < 120 && !run().player.get()->isMoving; ++i) Step();
    ASSERT_TRUE(run().player.get()->isMoving);
    EXPECT_NEAR(camera.position().y, 2.5f, 1e-3f) << "the swoop ends at the following height";
    EXPECT_NEAR(camera.position().z, followZ + 9.45f, 1e-3f) << "and as far on as the swoop alone goes";
}

TEST(BossGoal, GrowsWithTheLevel) {
    struct Case {
        int level;
        int hits;
    };
    // The cases fit 1 + level / 5 in whole numbers, held between 2 and 10: level 14 gives 1 + 2 =
    // 3 and level 44 gives 1 + 8 = 9, while level 1 is raised to 2 and level 200 is held at 10.
    const Case cases[] = {{1, 2}, {9, 2}, {10, 3}, {14, 3}, {15, 4}, {44, 9}, {45, 10}, {200, 10}};
    for (const Case& c : cases) {
        engine::Scene scene;
        auto* boss = scene.CreateObject("Boss")->AddComponent<hoop::BossBar>();
        GameStats::level = c.level;
        boss->Show();
        EXPECT_EQ(boss->maxAmount, c.hits) << "level " << c.level;
    }
    // The level is static and would otherwise stay at 200 for the tests that follow.
    GameStats::ResetToStart();
}

}  // namespace

namespace {

class Challenges : public GameWorld {
  protected:
    // What the challenges screen's play button does.
    void StartChallenge(int index, hoop::GameType type, int target) {
        // The stats are filled in before the reset, and the tests rely on them still holding
        // afterwards: with a target of 2 the label reads 0 / 2.
        GameStats::challengeIndex = index;
        GameStats::challengeToScore = target;
        GameStats::type = type;
        game().Reset();
        hoop::ProgressBar::Instance->PrepareForChallenge();
        hoop::UI::Instance->PlayChallenge();
        game().PlayChallenge();
    }
};

TEST_F(Challenges, GoingThroughEnoughHolesWinsAndReturnsToTheChallenges) {
    StartChallenge(0, hoop::GameType::ChallengeFnish, 2);
    // One platform for each hole asked for, while the ball-collecting challenge below has a single
    // one.
    EXPECT_EQ(GameStats::spawnCounterMax, 2);
    EXPECT_EQ(hoop::ProgressBar::Instance->scoreLabel, "0 / 2");
    FinishPlatform(1);
    EXPECT_EQ(GameStats::score, 1);
    EXPECT_NE(dynamic_cast<hoop::RingsFunnel*>(game().level.rings.get()), nullptr)
        << "the last platform has the funnel";
    StepSeconds(0.6f);
    FinishPlatform(1);
    EXPECT_EQ(GameStats::state, State::Ended);
    EXPECT_EQ(hoop::Main::challengesWon(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(GameStats::spawnCounter, 2) << "a challenge never builds the platform after its last";
    StepSeconds(2.1f);
    EXPECT_TRUE(hoop::UI::Instance->challenges->activeSelf());
}

TEST_F(Challenges, FallingShortOfTheTargetLosesWithoutTouchingTheBestScore) {
    StartChallenge(4, hoop::GameType::ChallengeCollectBalls, 8);
    EXPECT_EQ(GameStats::spawnCounterMax, 1);
    // Three of the eight asked for, set by hand so that the platform ends short of the target.
    GameStats::score = 3;
    FinishPlatform(1);
    StepSeconds(0.3f);
    EXPECT_EQ(GameStats::state, State::Ended);
    EXPECT_EQ(hoop::ProgressBar::Instance->challengeLabel, "Failed");
    EXPECT_FALSE(hoop::UI::Instance->endGame->activeSelf()) << "no end screen for a challenge";
    // A score of 3 would beat a best of 0, so the 0 here shows that the challenge left it alone.
    EXPECT_EQ(hoop::Main::scoreBest(), 0);
    EXPECT_TRUE(hoop::Main::challengesWon().empty());
    StepSeconds(2.1f);
    EXPECT_TRUE(hoop::UI::Instance->challenges->activeSelf());
}

}  // namespace
