/*
 * Drives the challenges screen by tapping its named buttons and checks the popup, the button
 * colours and the game mode that a choice sets. Most tests open the screen, tap a challenge and
 * then play it, close the popup or go back to the menu. Play and Win wrap that path for tests that
 * need a started or a won challenge. They change GameStats and Main, which the tests read
 * directly. Challenge indexes count from 0, while the numbers on the screen count from 1.
 */
#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/trace/Trace.h"
#include "game/ui/ScreenWorld.h"
#include "support/TempDir.h"
#include "ui/ChallengeTable.h"
#include "ui/ChallengesButton.h"
#include "ui/ChallengesUI.h"
#include "ui/ProgressBar.h"

namespace {

using hoop::ChallengesButton;
using hoop::ChallengesUI;
using hoop::GameStats;
using hoop::Main;
using testing_support::ScreenWorld;
using testing_support::TempDir;

ChallengesUI& Screen(ScreenWorld& world) {
    return *world.ui().challenges->GetComponent<ChallengesUI>();
}
ChallengesButton& Button(ScreenWorld& world, int i) {
    // at() throws on an index outside the list, and a negative i turns into a huge index that
    // throws as well.
    return *Screen(world).buttons.at(static_cast<std::size_t>(i));
}
// Object names use the index, so Name(6) is the button titled 7, which opens "challenge 7".
std::string Name(int i) {
    return "Challenge" + std::to_string(i);
}

// Chooses challenge i on the screen and plays it.
void Play(ScreenWorld& world, int i) {
    // The screen is already open after a win, so the menu's button is tapped only when it is
    // closed. This lets a test play several challenges in a row.
    if (!world.ui().challenges->activeSelf()) {
        ASSERT_TRUE(world.Tap("ChallengesButton"));
    }
    // A failed ASSERT returns from this helper only; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(world.Tap(Name(i)));
    ASSERT_TRUE(world.Tap("ChallengePlay"));
    ASSERT_FALSE(world.ui().challenges->activeSelf());
    ASSERT_EQ(GameStats::type, hoop::ChallengeAt(i)->type);
}

// Plays challenge i and wins it; the screen comes back two seconds after the verdict.
void Win(ScreenWorld& world, int i) {
    Play(world, i);
    world.game().ChallengeWon();
    // A little over the two seconds, so the check does not land right on the moment the screen
    // returns.
    world.StepSeconds(2.05f);
    ASSERT_TRUE(world.ui().challenges->activeSelf());
}

TEST(ChallengesScreen, SixteenNumberedButtonsOpenTheirPopupWithTitleAndGoal) {
    ScreenWorld world;
    ASSERT_TRUE(world.Tap("ChallengesButton"));
    ChallengesUI& screen = Screen(world);
    ASSERT_EQ(screen.buttons.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Button(world, i).title->text(), std::to_string(i + 1));
    EXPECT_FALSE(screen.popupShown());
    TempDir dir;
    // Opened just before the tap and closed right after it, so the choice must be the first line
    // in the file and the file is finished before it is read.
    ASSERT_TRUE(engine::Trace::Instance().Open(dir.File("trace.jsonl")));
    ASSERT_TRUE(world.Tap(Name(6)));
    engine::Trace::Instance().Close();
    EXPECT_EQ(GameStats::challengeIndex, 6);
    EXPECT_EQ(GameStats::type, hoop::GameType::ChallengeCollectBalls) << "set before play is pressed";
    EXPECT_EQ(GameStats::challengeToScore, 24);
    EXPECT_EQ(screen.title->text(), "challenge 7");
    EXPECT_EQ(screen.description->text(), "collect 24 balls");
    EXPECT_TRUE(screen.popupShown());
    // Starts at 1, leaving entry 0 unchecked; of the others only picture 2 may show.
    for (std::size_t kind = 1; kind < screen.kindPictures.size(); ++kind)
        EXPECT_EQ(screen.kindPictures[kind]->activeSelf(), kind == 2) << "only the balls to collect";
    std::ifstream trace(dir.File("trace.jsonl"));
    std::string line;
    ASSERT_TRUE(std::getline(trace, line));
    const nlohmann::json event = nlohmann::json::parse(line);
    EXPECT_EQ(event["ev"], "challenge_chosen");
    EXPECT_EQ(event["index"], 6);
}

TEST(ChallengesScreen, ThePopupFadesItsShadowInAndGrowsFromHalfWithAnOvershoot) {
    ScreenWorld world;
    ASSERT_TRUE(world.Tap("ChallengesButton"));
    ChallengesUI& screen = Screen(world);
    ASSERT_TRUE(world.Tap(Name(0)));
    // No time passes here, so the checks below see the values that the fade and the growth start
    // from.
    world.Step(0);
    const float shadowAlpha = 0.8f;
    EXPECT_FLOAT_EQ(screen.shadow->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(screen.popup->transform().localScale().x, ChallengesUI::kPopupStartScale);
    float largest = 0.0f;
    for (int frame = 0; frame < 15; ++frame) {
        world.Step();
        // The scale goes past 1 only for part of the animation, so the largest value over all the
        // frames is kept; the last frame alone would show the settled size.
        largest = std::max(largest, screen.popup->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "out-back passes its end before settling";
    EXPECT_NEAR(screen.popup->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(screen.shadow->alpha(), shadowAlpha, 1e-4f);
    // Tapped while the first popup is still open at full size, so the animation has to run again
    // from a popup that has already been used.
    ASSERT_TRUE(world.Tap(Name(1)));
    world.StepSeconds(0.3f);
    EXPECT_NEAR(screen.popup->transform().localScale().x, 1.0f, 1e-4f)
        << "a second opening ends at the same size";
    EXPECT_NEAR(screen.shadow->alpha(), shadowAlpha, 1e-4f);
    ASSERT_TRUE(world.Tap("ChallengeClose"));
    EXPECT_FALSE(screen.popupShown());
    EXPECT_FALSE(screen.shadow->gameObject().activeSelf());
}

TEST(ChallengesScreen, WonChallengesWearTheirColourOnEveryOpeningAndTheOthersKeepTheirOwn) {
    ScreenWorld world;
    // Stored straight in Main before the first opening, so the screen has to pick up wins it did
    // not see being played.
    Main::ChallengeWin(2);
    Main::ChallengeWin(9);
    ASSERT_TRUE(world.Tap("ChallengesButton"));
    // Button 0 is not won, so its colour serves as the plain one that button 1 is compared with on
    // each opening.
    const glm::vec4 row0 = Button(world, 0).background->color();
    for (int opening = 0; opening < 2; ++opening) {
        for (int i = 0; i < 16; ++i) {
            const bool won = i == 2 || i == 9;
            const glm::vec4 color = Button(world, i).background->color();
            // Works in both directions: buttons 2 and 9 must have the won colour, and the other
            // fourteen must not.
            EXPECT_EQ(color == Button(world, i).colorDone, won) << i;
            EXPECT_EQ(Button(world, i).doneMark->activeSelf(), won) << i;
        }
        EXPECT_EQ(Button(world, 1).background->color(), row0);
        // Closes and reopens the screen, so the second pass would catch a colour or mark that did
        // not survive an opening.
        ASSERT_TRUE(world.Tap("ChallengesBack"));
        ASSERT_TRUE(world.Tap("ChallengesButton"));
    }
}

TEST(ChallengesScreen, WinningChallengeTwelveClosesThePopupAndPunchesItsButtonIntoTheWonColour) {
    ScreenWorld world;
    Win(world, 12);
    world.Step(0);
    ChallengesButton& won = Button(world, 12);
    // The colour the change sets out from. Halfway the button must match neither this nor
    // colorDone, which shows a gradual change and not a jump.
    const glm::vec4 start = glm::vec4(0.12f, 0.72f, 0.80f, 1.0f);
    EXPECT_FALSE(Screen(world).popupShown());
    EXPECT_FALSE(ChallengesUI::showWinAnimation) << "used up by this opening";
    world.StepSeconds(0.5f);
    const glm::vec4 halfway = won.background->color();
    EXPECT_NE(halfway, won.colorDone) << "the colour turns over a second";
    EXPECT_NE(halfway, start);
    float largest = 0.0f;
    // The peak can fall on any frame, so the largest scale is followed over 40 of them.
    for (int frame = 0; frame < 40; ++frame) {
        world.Step();
        largest = std::max(largest, won.background->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.02f) << "the punch";
    world.StepSeconds(0.3f);
    EXPECT_EQ(won.background->color(), won.colorDone);
    EXPECT_NEAR(won.background->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(won.title->text(), "13");
    EXPECT_TRUE(won.doneMark->activeSelf());
    for (int i = 0; i < 16; ++i)
        if (i != 12) {
            // Only the button just won may change; the other fifteen keep a different colour.
            EXPECT_NE(Button(world, i).background->color(), won.colorDone) << i;
        }
}

TEST(ChallengesScreen, WinningAWonChallengeAgainAnimatesAgainAndStoresNothingMore) {
    ScreenWorld world;
    Win(world, 3);
    ASSERT_EQ(Main::challengesWon(), std::vector<std::int32_t>{3});
    // Lets the first win's animation end, so that a scale above 1 later on can only come from the
    // second win.
    world.StepSeconds(1.1f);
    Win(world, 3);
    EXPECT_EQ(Main::challengesWon(), std::vector<std::int32_t>{3});
    world.StepSeconds(0.2f);
    EXPECT_GT(Button(world, 3).background->transform().localScale().x, 1.0f) << "punching again";
}

TEST(ChallengesScreen, ALostChallengeComesBackWithItsPopupOpenToPlayAgain) {
    ScreenWorld world;
    Play(world, 4);
    world.FinishPlatform(0, 1);
    world.StepSeconds(0.25f + 2.1f);  // the verdict a moment after the last ball, then two seconds
    ASSERT_TRUE(world.ui().challenges->activeSelf());
    EXPECT_TRUE(Screen(world).popupShown());
    EXPECT_EQ(Screen(world).title->text(), "challenge 5");
    EXPECT_TRUE(world.ui().inputEnabled());
    // Played from the reopened popup without choosing again, so index 4 has to be still set after
    // the loss.
    ASSERT_TRUE(world.Tap("ChallengePlay"));
    EXPECT_EQ(GameStats::challengeIndex, 4);
    EXPECT_EQ(GameStats::spawnCounterMax, 1) << "collect 8 balls is a one-platform run";
}

TEST(ChallengesScreen, BackAfterChoosingRebuildsALevelGameLevelBehindTheMenu) {
    ScreenWorld world;
    ASSERT_TRUE(world.Tap("ChallengesButton"));
    ASSERT_TRUE(world.Tap(Name(11)));
    ASSERT_TRUE(world.Tap("ChallengeClose"));
    ASSERT_TRUE(world.Tap("ChallengesBack"));
    // Tapping a challenge changes the game type at once, even if it is never played. Going back
    // must therefore restore the normal type and set up the level again, with 9 as the spawn limit
    // and the counter at 1.
    EXPECT_EQ(GameStats::type, hoop::GameType::Normal);
    EXPECT_EQ(GameStats::spawnCounterMax, 9);
    EXPECT_EQ(GameStats::spawnCounter, 1);
    EXPECT_TRUE(world.ui().menu->activeSelf());
    // Play from the menu must start the level game, not the challenge chosen and then left.
    ASSERT_TRUE(world.Tap("PlayButton"));
    EXPECT_EQ(GameStats::type, hoop::GameType::Normal);
}

}  // namespace
