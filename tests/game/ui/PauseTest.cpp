/*
 * Checks what stops a run and what lets it go on: the back key, the pause screen's buttons and the
 * window's focus. The tests reach the pause screen and the quit question through
 * BackNavigation::Instance, so a world has to be alive first. Whether a run stands still is read
 * from the player's z position and the scene's clock, compared before and after stepping. Giving
 * up a run gets the closest look, since the menu builds a new level at once and nothing timed for
 * the old run may touch it. The remaining tests press the key on one screen after another and
 * expect the quit question only when there is nothing left to back out of.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/GamePlay.h"
#include "game/ui/ScreenWorld.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "ui/BackNavigation.h"
#include "ui/PauseUI.h"
#include "ui/ProgressBar.h"
#include "ui/QuitQuestion.h"
#include "ui/Tutorial.h"

namespace {

using hoop::BackNavigation;
using hoop::GameStats;
using hoop::State;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// Level 2: the run sets off at once, without the first level's swipe hint.
WorldOptions SecondLevel() {
    WorldOptions options;
    options.level = 2;
    return options;
}

// A null screen counts as not visible, so a world without that screen gives false and no crash.
bool Visible(const engine::GameObject* screen) {
    return screen && screen->activeInHierarchy();
}

hoop::PauseUI& Pause() {
    return *BackNavigation::Instance->pause;
}

hoop::QuitQuestion& QuitQuestion() {
    return *BackNavigation::Instance->quit;
}

// What the back key led to: handled where it was pressed, or the question whether to quit.
enum class Outcome { Handled, AsksToQuit };

// Handled only means that the quit question is not showing afterwards. A key press that did
// nothing would give the same answer, so the callers also check which screen they ended on.
Outcome Back() {
    BackNavigation::Instance->Back();
    return QuitQuestion().showing() ? Outcome::AsksToQuit : Outcome::Handled;
}

// The snake runs towards greater z, so a larger value later means that it has moved on.
float RunZ(ScreenWorld& world) {
    return world.run().player.get()->transform().position().z;
}

// Leaves the run moving but untouched by a finger, which is why the state is still Starting after
// half a second. A failed ASSERT ends this helper only, not the test that called it.
void StartRun(ScreenWorld& world) {
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.StepSeconds(0.5f);
    ASSERT_EQ(GameStats::state, State::Starting);
}

TEST(Pause, BackDuringARunStopsItBehindThePauseScreenAndBackAgainPlaysOn) {
    ScreenWorld world(SecondLevel());
    StartRun(world);
    const float z = RunZ(world);
    const double clock = world.scene.time().time();

    EXPECT_EQ(Back(), Outcome::Handled);
    EXPECT_TRUE(Pause().showing());
    EXPECT_TRUE(world.Tappable("ResumeButton"));
    EXPECT_TRUE(world.Tappable("MenuButton"));
    world.StepSeconds(3.0f);
    // Compared exactly, and so is the clock below: a paused run must not creep even by a rounding
    // error.
    EXPECT_EQ(RunZ(world), z) << "the run stands still";
    EXPECT_EQ(world.scene.time().time(), clock);
    EXPECT_EQ(GameStats::state, State::Starting);

    EXPECT_EQ(Back(), Outcome::Handled);
    EXPECT_FALSE(Pause().showing());
    EXPECT_FALSE(world.Tappable("ResumeButton"));
    world.StepSeconds(0.5f);
    EXPECT_GT(RunZ(world), z);
}

TEST(Pause, ResumeGoesOnAndMenuGivesUpTheRunForAFreshStart) {
    ScreenWorld world(SecondLevel());
    StartRun(world);
    ASSERT_TRUE(Pause().Pause());
    // A second call reports false and leaves the run paused; it does not work as a toggle.
    EXPECT_FALSE(Pause().Pause()) << "already paused";
    ASSERT_TRUE(world.Tap("ResumeButton"));
    EXPECT_FALSE(Pause().showing());
    EXPECT_FALSE(world.scene.time().paused());

    world.FinishPlatform(1);  // on to platform 2, to see the menu start over from platform 1
    world.StepSeconds(2.0f);
    // Makes sure that the run really got past the first platform, since otherwise the counter's
    // return to 1 below would prove nothing.
    ASSERT_EQ(GameStats::spawnCounter, 2);
    ASSERT_TRUE(Pause().Pause());
    ASSERT_TRUE(world.Tap("MenuButton"));
    EXPECT_FALSE(Pause().showing());
    // Leaving for the menu must start the clock again, or the next run would begin frozen.
    EXPECT_FALSE(world.scene.time().paused());
    EXPECT_EQ(GameStats::state, State::Initial);
    EXPECT_EQ(GameStats::spawnCounter, 1);
    EXPECT_TRUE(Visible(world.ui().menu));
    EXPECT_TRUE(world.ui().inputEnabled());
    // Nothing left over from the given-up run sets the snake off behind the menu.
    const float z = RunZ(world);
    world.StepSeconds(3.0f);
    EXPECT_EQ(GameStats::state, State::Initial);
    EXPECT_EQ(RunZ(world), z);
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.StepSeconds(0.5f);
    EXPECT_EQ(GameStats::state, State::Starting);
    EXPECT_GT(RunZ(world), z);
}

// A run given up while the controller still has timed calls for it (the snake's release after a
// platform change, the fever's start, the platform's end): none of them reaches the level that the
// menu builds. The window's focus going and coming back pauses the run as the back key does.
TEST(Pause, AGivenUpRunsPendingCallsNeverSetTheMenusLevelOff) {
    // Each case stops the run at a moment when a timed call is still due; the steps after the menu
    // button give that call ample time to show itself.
    struct Case {
        const char* when;
        std::function<void(ScreenWorld&)> reach;
    };
    const Case cases[] = {
        {"just after a platform change",
         [](ScreenWorld& w) {
             w.FinishPlatform(1);
             w.StepSeconds(0.2f);
         }},
        {"in a fever streak's first half second",
         [](ScreenWorld& w) {
             // Two platforms finished in the same way make the streak. Stopping 0.1 s after the
             // second keeps the test inside the half second before the fever starts.
             w.FinishPlatform(2);
             w.StepSeconds(2.0f);
             w.FinishPlatform(2);
             w.StepSeconds(0.1f);
         }},
        {"as the platform's last ball is lost",
         [](ScreenWorld& w) {
             w.StepSeconds(1.0f);
             // With the count set to one, the single spike hit takes the last ball and the
             // platform's end becomes due.
             hoop::GameStats::spheresCount = 1;
             hoop::Snake::HitSpike(w.scene);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        ScreenWorld world(SecondLevel());
        const engine::Transform& camera = world.run().mainCamera->transform();
        // Copied before the run starts, because the camera moves during play. The reference above
        // follows the live camera, and these two values hold its resting place.
        const glm::vec3 cameraAtRest = camera.position();
        const glm::quat cameraTilt = camera.rotation();
        StartRun(world);
        c.reach(world);
        Pause().OnFocusLost();
        ASSERT_TRUE(Pause().showing());
        world.StepSeconds(1.0f);
        // The focus returns before the button is tapped, yet the pause screen must still be there
        // to offer it.
        Pause().OnFocusGained();
        ASSERT_TRUE(world.Tap("MenuButton"));
        ASSERT_EQ(GameStats::state, State::Initial);
        const float z = RunZ(world);
        world.StepSeconds(3.0f);
        EXPECT_EQ(GameStats::state, State::Initial);
        EXPECT_EQ(GameStats::spawnCounter, 1);
        EXPECT_FALSE(GameStats::isFever);
        EXPECT_EQ(RunZ(world), z) << "the menu's level stands still";
        EXPECT_LT(glm::distance(camera.position(), cameraAtRest), 1e-4f) << "no swoop goes on";
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. The limit of 0.99999 allows an angle of about half a degree, as 2 *
        // acos(0.99999) is roughly 0.009 radians.
        EXPECT_GT(std::abs(glm::dot(camera.rotation(), cameraTilt)), 0.99999f);
        EXPECT_TRUE(Visible(world.ui().menu));
        EXPECT_FALSE(Visible(world.ui().endGame));
    }
}

TEST(Pause, TheFirstLevelsSwipeHintGoesWithAGivenUpRun) {
    ScreenWorld world;  // level 1: the first run shows the swipe hint
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.StepSeconds(0.5f);
    // The hint belongs to the game and not to the run, so this pointer is still good after the run
    // is given up.
    hoop::Tutorial* hint = world.game().tutorial;
    ASSERT_TRUE(hint && hint->gesture && hint->gesture->activeSelf());
    ASSERT_EQ(Back(), Outcome::Handled);
    ASSERT_TRUE(world.Tap("MenuButton"));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(hint->gesture->activeSelf()) << "the hand faded out";
}

TEST(Pause, AChallengeGivenUpLeavesTheMenuPlayingTheLevels) {
    ScreenWorld world(SecondLevel());
    world.StartChallenge();
    world.StepSeconds(0.5f);
    ASSERT_EQ(Back(), Outcome::Handled);
    ASSERT_TRUE(world.Tap("MenuButton"));
    // If the type stayed a challenge, the menu's play button would not lead back to the levels.
    EXPECT_EQ(GameStats::type, hoop::GameType::Normal);
    EXPECT_TRUE(Visible(world.ui().menu));
    EXPECT_FALSE(Visible(world.ui().challenges));
}

// Each case brings a new world to one screen, presses the key once and checks what is left. The
// checks run one step after the press, so that a screen has had a frame to close.
TEST(Pause, TheBackKeyBacksOutOfWhatIsShowingAndAsksToQuitOnlyFromTheMenu) {
    struct Case {
        const char* where;
        std::function<void(ScreenWorld&)> reach;
        Outcome outcome;
        std::function<void(ScreenWorld&)> check;
    };
    auto menuShown = [](ScreenWorld& w) {
        EXPECT_TRUE(Visible(w.ui().menu));
        EXPECT_FALSE(Pause().showing());
    };
    const Case cases[] = {
        {"the menu", [](ScreenWorld&) {}, Outcome::AsksToQuit,
         [&](ScreenWorld& w) {
             menuShown(w);
             EXPECT_FALSE(BackNavigation::Instance->quitChosen()) << "the key alone never quits";
         }},
        {"the skins screen", [](ScreenWorld& w) { w.ui().ShowSkins(); }, Outcome::Handled,
         [&](ScreenWorld& w) {
             menuShown(w);
             EXPECT_FALSE(Visible(w.ui().skins));
         }},
        {"the challenges screen", [](ScreenWorld& w) { w.ui().ShowChallenges(); }, Outcome::Handled,
         [&](ScreenWorld& w) {
             menuShown(w);
             EXPECT_FALSE(Visible(w.ui().challenges));
         }},
        {"the lives pop-up", [](ScreenWorld& w) { ASSERT_TRUE(w.Tap("LivesButton")); }, Outcome::Handled,
         [](ScreenWorld& w) {
             EXPECT_FALSE(w.Tappable("LivesClose"));
             // A second press, made inside the check: the first closed only the pop-up, so the
             // menu is now on top.
             EXPECT_EQ(Back(), Outcome::AsksToQuit) << "then the menu is left";
         }},
        {"a run", StartRun, Outcome::Handled, [](ScreenWorld&) { EXPECT_TRUE(Pause().showing()); }},
        {"the end screen", [](ScreenWorld& w) { w.LoseOn(2); }, Outcome::Handled,
         [&](ScreenWorld& w) {
             menuShown(w);
             EXPECT_FALSE(Visible(w.ui().endGame));
             EXPECT_EQ(GameStats::state, State::Initial);
         }},
        {"the mid-level screen",
         [](ScreenWorld& w) {
             // The advert has to be ready before the run reaches the place where the mid-level
             // screen may open.
             w.publisher->interstitialReady = true;
             ASSERT_TRUE(w.Tap("PlayButton"));
             // Finishes platforms until the seventh is out. The 0.6 s after each one gives the
             // next time to be spawned before it is finished in turn.
             while (GameStats::spawnCounter < 7) {
                 w.FinishPlatform(1);
                 w.StepSeconds(0.6f);
             }
             w.StepSeconds(1.0f);
             ASSERT_TRUE(Visible(w.ui().midGame));
         },
         Outcome::Handled,
         [](ScreenWorld& w) {
             EXPECT_FALSE(Visible(w.ui().midGame));
             w.StepSeconds(2.0f);
             EXPECT_NE(GameStats::state, State::Ended) << "the run goes on";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ScreenWorld world(SecondLevel());
        c.reach(world);
        // An ASSERT inside a case's lambda returns from the lambda alone, so this stops the test
        // before it presses the key on a screen that was not reached.
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(Back(), c.outcome);
        world.Step();
        c.check(world);
    }
}

TEST(Pause, TheQuitQuestionStaysOnTheKeyOrOnStayAndOnlyQuitLeaves) {
    ScreenWorld world(SecondLevel());
    BackNavigation& back = *BackNavigation::Instance;
    struct Answer {
        const char* how;
        std::function<void()> give;
    };
    // Both answers are given in the same world, one after the other. The first must therefore
    // leave the menu fit to ask again, or the second pass fails at its opening ASSERT.
    const Answer stays[] = {
        {"the back key again", [] { BackNavigation::Instance->Back(); }},
        {"Stay", [&world] { ASSERT_TRUE(world.Tap("StayButton")); }},
    };
    for (const Answer& stay : stays) {
        SCOPED_TRACE(stay.how);
        ASSERT_EQ(Back(), Outcome::AsksToQuit);
        EXPECT_TRUE(world.Tappable("StayButton"));
        EXPECT_TRUE(world.Tappable("QuitButton"));
        stay.give();
        world.Step();
        EXPECT_FALSE(QuitQuestion().showing());
        EXPECT_FALSE(back.quitChosen());
        EXPECT_TRUE(Visible(world.ui().menu));
        EXPECT_TRUE(world.Tappable("PlayButton"));
    }
    ASSERT_EQ(Back(), Outcome::AsksToQuit);
    ASSERT_TRUE(world.Tap("QuitButton"));
    // Only the flag is checked: choosing to quit is recorded here, and the world goes on existing.
    EXPECT_TRUE(back.quitChosen());
}

TEST(Pause, TheBackKeyClosesThePopUpsOverTheMenu) {
    struct Case {
        const char* popup;
        bool dailyOffered;
        const char* open;  // the button that opens it; none when it opens by itself
        const char* close;
    };
    const Case cases[] = {
        {"settings", false, "SettingsButton", "SettingsClose"},
        {"daily rewards", true, nullptr, "DailyClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        WorldOptions options = SecondLevel();
        options.dailyOffered = c.dailyOffered;
        ScreenWorld world(options);
        if (c.open) {
            ASSERT_TRUE(world.Tap(c.open));
        }
        // Time for the pop-up to finish opening, as its close button is expected to take taps
        // next. The same wait after the key lets it finish closing.
        world.StepSeconds(0.6f);
        ASSERT_TRUE(world.Tappable(c.close));
        EXPECT_EQ(Back(), Outcome::Handled);
        world.StepSeconds(0.6f);
        EXPECT_FALSE(world.Tappable(c.close));
        EXPECT_TRUE(Visible(world.ui().menu));
        EXPECT_EQ(Back(), Outcome::AsksToQuit) << "then the menu is left";
    }
}

TEST(Pause, LosingTheFocusPausesARunUntilThePlayerResumes) {
    ScreenWorld world(SecondLevel());
    StartRun(world);
    Pause().OnFocusLost();
    EXPECT_TRUE(Pause().showing());
    EXPECT_TRUE(world.scene.time().paused());
    Pause().OnFocusGained();
    // A second with the focus back, to show that nothing resumes the run by itself after a delay.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(Pause().showing()) << "the player comes back to the pause screen";
    EXPECT_TRUE(world.scene.time().paused());
    ASSERT_TRUE(world.Tap("ResumeButton"));
    EXPECT_FALSE(world.scene.time().paused());
}

// With no run to pause, losing the focus stops the clock without opening the pause screen, and
// regaining it undoes just that.
TEST(Pause, LosingTheFocusBetweenRunsOnlyStopsTheClockWhileAway) {
    ScreenWorld world(SecondLevel());
    Pause().OnFocusLost();
    EXPECT_FALSE(Pause().showing());
    EXPECT_TRUE(world.scene.time().paused());
    Pause().OnFocusGained();
    EXPECT_FALSE(world.scene.time().paused());
    // A clock someone else stopped stays stopped.
    world.scene.time().SetPaused(true);
    Pause().OnFocusLost();
    Pause().OnFocusGained();
    EXPECT_TRUE(world.scene.time().paused());
}

}  // namespace
