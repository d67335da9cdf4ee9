/*
 * Drives a whole Session frame by frame and checks how it starts, when its window may close and
 * when it counts as done. Where no bot plays, the tests act as the player by tapping objects by
 * name through RunDriver::Tap, then run some frames so the screens can follow. The game's
 * singletons and GameStats are shared by the process, so each test begins with FreshStart and
 * resets GameStats at its end.
 */
#include <gtest/gtest.h>

#include "app/RunDriver.h"
#include "app/Session.h"
#include "core/GameStats.h"
#include "core/TESTING.h"
#include "game/GamePlay.h"
#include "services/PublisherServices.h"
#include "support/RunWorld.h"
#include "ui/BackNavigation.h"
#include "ui/QuitQuestion.h"
#include "ui/UI.h"

namespace {

using hoop::GameStats;
using hoop::State;

void FreshStart() {
    testing_support::RunWorld::ResetRunGlobals();
    hoop::PublisherServices::UseProvider("offline");
}

// Steps the session by game time, not wall time: 1.5 seconds are 90 frames, and a part of a frame
// is dropped.
void Play(app::Session& session, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) session.Frame(1.0f / 60);
}

TEST(Session, AChallengeAskedForShowsItsRunWithoutTheMenuForTheBotAndForAPerson) {
    for (const bool bot : {true, false}) {
        SCOPED_TRACE(bot ? "bot" : "person");
        FreshStart();
        app::Options options;
        options.headless = bot;
        options.challenge = 3;
        app::Session session(options, 5);
        const hoop::UI& ui = *hoop::UI::Instance;
        // The bot gets up to 40 * 60 = 2400 frames and stops at the first one that is Playing, so
        // the checks below see its first attempt still under way.
        if (bot) {
            // The bot goes through the screens as a player does: menu, challenges, the pop-up, Play.
            for (int i = 0; i < 40 * 60 && GameStats::state != State::Playing; ++i) session.Frame(1.0f / 60);
        } else {
            Play(session, 1.5f);
            EXPECT_TRUE(ui.challenges->activeInHierarchy()) << "the challenge waits on its screen";
            EXPECT_EQ(GameStats::challengeIndex, 3) << "with its pop-up open";
            EXPECT_EQ(session.Summary(0).attempts, 0) << "nothing is played until the player presses Play";
            ASSERT_TRUE(app::RunDriver::Tap(session.scene(), "ChallengePlay"));
            Play(session, 0.5f);
        }
        EXPECT_EQ(GameStats::challengeIndex, 3);
        EXPECT_NE(GameStats::type, hoop::GameType::Normal);
        // Half a second after the tap a person's run may still be in its start phase, so either
        // state will do.
        EXPECT_TRUE(GameStats::state == State::Starting || GameStats::state == State::Playing);
        EXPECT_FALSE(ui.menu->activeInHierarchy()) << "the run shows, not the menu over it";
        EXPECT_FALSE(ui.challenges && ui.challenges->activeInHierarchy());
        EXPECT_EQ(session.Summary(0).attempts, 1);
    }
    GameStats::ResetToStart();
}

// The back key on the menu only asks; the window closes once the player answers with Quit.
TEST(Session, TheWindowClosesOnlyAfterQuitIsChosenOnTheQuestion) {
    FreshStart();
    app::Session session(app::Options{}, 5);
    Play(session, 0.5f);
    app::RunDriver::Tap(session.scene(), "DailyClose");  // a first start offers the reward first
    Play(session, 0.5f);
    // The third flag is the back key; an empty WindowFlags below stands for a frame in which
    // nothing was pressed.
    const app::WindowFlags backKey{false, false, true};
    for (const char* stay : {"StayButton", ""}) {
        SCOPED_TRACE(*stay ? stay : "the back key again");
        EXPECT_FALSE(session.OnWindow(backKey)) << "the key alone never quits";
        Play(session, 0.2f);
        ASSERT_TRUE(hoop::BackNavigation::Instance->quit->showing());
        if (*stay) {
            ASSERT_TRUE(app::RunDriver::Tap(session.scene(), stay));
        } else {
            // A second press while the question is showing must not close the window either.
            EXPECT_FALSE(session.OnWindow(backKey));
        }
        Play(session, 0.2f);
        EXPECT_FALSE(session.OnWindow({})) << "staying keeps the window";
    }
    EXPECT_FALSE(session.OnWindow(backKey));
    Play(session, 0.2f);
    ASSERT_TRUE(app::RunDriver::Tap(session.scene(), "QuitButton"));
    // No frame runs between the tap and this call, so the answer has to take effect at once.
    EXPECT_TRUE(session.OnWindow({})) << "closes before the next frame";
    GameStats::ResetToStart();
}

TEST(Session, APersonsLevelsEndTheSessionAfterThatManyAttempts) {
    FreshStart();
    app::Options options;
    options.levels = 1;
    app::Session session(options, 5);
    Play(session, 1.5f);
    EXPECT_EQ(GameStats::state, State::Initial) << "nothing is tapped for a person";
    ASSERT_TRUE(app::RunDriver::Tap(session.scene(), "PlayButton"));
    Play(session, 0.5f);
    EXPECT_FALSE(session.done());
    // Loses the attempt directly instead of playing it badly. The frames that follow let the
    // session notice the loss, which uses up the single level asked for.
    hoop::GamePlay::Instance->EndGame();
    Play(session, 0.1f);
    EXPECT_TRUE(session.done());
    EXPECT_EQ(session.Summary(0).losses, 1);
    GameStats::ResetToStart();
}

}  // namespace
