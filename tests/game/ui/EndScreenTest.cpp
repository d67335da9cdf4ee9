/*
 * Loses runs in a simulated world and checks what the end screen then offers: a revive by life or
 * video, a retry, or a skip of a boss level. Each case builds a fresh ScreenWorld, sets the fake
 * publisher's video answers and the lives before the loss, then taps buttons and reads the outcome
 * from GameStats, Main and the publisher's counters. The order matters, because the screen picks
 * its offers when the run ends. One test measures the layout instead, over several screen shapes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/ScreenWorld.h"
#include "ui/BossBar.h"
#include "ui/EndGameUI.h"
#include "ui/ReviveButton.h"
#include "ui/SafeArea.h"

namespace {

using hoop::GameStats;
using hoop::State;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// Reaches the button through the current world's end screen, so the reference is good only as long
// as that world.
hoop::ReviveButton& Offer(ScreenWorld& world) {
    return *world.ui().endGame->GetComponent<hoop::EndGameUI>()->reviveButton;
}

// A null object counts as not shown, and so does one that is active itself under an inactive
// parent.
bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

TEST(EndScreen, TheReviveIsOfferedOncePerAttemptAndOnlyWhileAVideoCanBeShown) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video);
        ScreenWorld world;
        world.publisher->videoAvailable = video;
        hoop::Main::SetLives(3);
        world.LoseOn(3);
        // Three lives are held in both passes, so the video is the only thing that differs.
        EXPECT_EQ(world.Tappable("ReviveLivesButton"), video) << "even with lives, no video means no offer";
        EXPECT_TRUE(world.Tappable("RetryButton"));
        if (!video) continue;

        ASSERT_TRUE(world.Tap("ReviveLivesButton"));
        world.StepSeconds(0.2f);
        world.FinishPlatform(0, 1);
        world.StepSeconds(0.3f);
        ASSERT_EQ(GameStats::state, State::Ended);
        // Two lives are left and a video is still available, so it is the revive already used in
        // this attempt that withholds the offer.
        EXPECT_FALSE(world.Tappable("ReviveLivesButton")) << "a second loss in the same attempt";
        EXPECT_FALSE(world.Tappable("ReviveWatchButton"));

        ASSERT_TRUE(world.Tap("RetryButton"));
        world.LoseOn(2);
        EXPECT_TRUE(world.Tappable("ReviveLivesButton")) << "a new attempt offers it again";
    }
}

TEST(EndScreen, ALifePaysForTheReviveAndWithoutLivesTheButtonBuysThem) {
    struct Case {
        int lives;
        bool costBadge;
        const char* count;
        bool buyMark;
        int livesAfter;
        bool revived;
    };
    // With three lives the tap spends one and the run resumes. With none the same tap asks the
    // publisher for a purchase, and the run stays ended with the count still at 0.
    const Case cases[] = {{3, true, "3", false, 2, true}, {0, false, "0", true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        ScreenWorld world;
        world.publisher->videoAvailable = true;
        hoop::Main::SetLives(c.lives);
        world.LoseOn(4);
        hoop::ReviveButton& offer = Offer(world);
        EXPECT_EQ(Shown(offer.costBadge), c.costBadge) << "the cost and the purchase never show together";
        EXPECT_EQ(offer.livesCount->text(), c.count);
        EXPECT_EQ(Shown(offer.buyButton), c.buyMark);

        ASSERT_TRUE(world.Tap("ReviveLivesButton"));
        EXPECT_EQ(hoop::Main::lives(), c.livesAfter);
        EXPECT_EQ(world.publisher->videos, 0) << "a life revives without a video";
        EXPECT_EQ(world.publisher->purchases, c.revived ? 0 : 1);
        EXPECT_EQ(GameStats::state, c.revived ? State::Starting : State::Ended);
        EXPECT_EQ(Shown(world.ui().endGame), !c.revived);
        if (c.revived) {
            // The counter is back at the platform given to LoseOn, so a revive neither skips it
            // nor restarts the level.
            EXPECT_EQ(GameStats::spawnCounter, 4) << "the lost platform is played again";
        }
    }
}

// The end screen's parts stand in one column on the card, under the HUD's row and inside the
// screen at a phone's, a tall phone's and a tablet's shape: none overlaps another, and an offer
// that is not there (the revive, its watch button after the countdown) leaves no hole.
TEST(EndScreen, ItsPartsStandOnTheCardInsideTheSafeAreaWithoutHolesOrOverlaps) {
    // Inside this test the name State means this table row and hides hoop::State.
    struct State {
        const char* name;
        bool video;
        int lives;
        float wait;  // seconds after the screen opens
        const char* cohort;
        int level;
    };
    // The 5.5 second wait outlasts the five-second countdown, so that row is measured after the
    // watch button has gone. The skip row needs its cohort and a level divisible by three.
    const State states[] = {
        {"revive with lives", true, 3, 0.0f, "", 1},          {"revive without lives", true, 0, 0.0f, "", 1},
        {"revive after the countdown", true, 2, 5.5f, "", 1}, {"no video", false, 3, 0.0f, "", 1},
        {"skip offer", false, 3, 0.0f, "Skip boss level", 3},
    };
    const std::vector<std::string> names = {"Heading",           "Run Summary",       "Title",
                                            "ReviveWatchButton", "ReviveLivesButton", "RetryButton",
                                            "SkipButton"};
    for (const glm::vec2 screen :
         {glm::vec2(540.0f, 960.0f), glm::vec2(400.0f, 866.0f), glm::vec2(768.0f, 1024.0f)}) {
        for (const State& state : states) {
            SCOPED_TRACE(::testing::Message() << state.name << " at " << screen.x << "x" << screen.y);
            WorldOptions options;
            options.screen = screen;
            options.cohort = state.cohort;
            options.level = state.level;
            ScreenWorld world(options);
            world.publisher->videoAvailable = state.video;
            hoop::Main::SetLives(state.lives);
            GameStats::score = 0;
            // Rows that name a cohort must lose on the boss platform to get the skip; the others
            // lose on an ordinary one.
            if (state.cohort[0] != '\0') {
                world.ReachBoss();
                world.FinishPlatform(1);
                world.StepSeconds(0.3f);
                ASSERT_TRUE(world.Tappable("SkipButton"));
            } else {
                world.LoseOn(2);
            }
            world.StepSeconds(state.wait);
            engine::Transform& end = world.ui().endGame->transform();
            const std::vector<testing_support::ScreenPart> parts = testing_support::ShownParts(end, names);
            // Guards the checks below, which would pass without testing anything on an empty list.
            ASSERT_GE(parts.size(), 3u);

            // Used only to reach the canvas and its scale, so it serves even in the skip row,
            // where retry is not on offer.
            const auto* retry = engine::Canvas::FindButton(world.scene, "RetryButton")->rect();
            const float scale = retry->canvas()->ScaleFactor(screen);
            constexpr float kHudRow = 240.0f;  // canvas units under the top edge and its notch band
            // Pixel height measured from the bottom. The inset and the row are in canvas units and
            // need the scale: on a 960 pixel screen at scale 1 with no inset, the limit would be
            // 720.
            const float top = screen.y - (hoop::SafeArea::TopInset(screen) + kHudRow) * scale;
            testing_support::ExpectApartAndInside(parts, screen, 0.0f, top);

            const engine::CanvasRect card = testing_support::FindUnder(end, "Card")
                                                ->gameObject()
                                                .GetComponent<engine::RectTransform>()
                                                ->ScreenRect();
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const engine::CanvasRect& part = parts[i].pixels;
                // Holding two opposite corners is enough to hold the whole rectangle.
                EXPECT_TRUE(card.Contains(part.min) && card.Contains(part.max))
                    << parts[i].name << " off the card";
                if (i == 0) continue;
                // With y growing upwards, this is the lower edge of the part above minus the upper
                // edge of this one, so it needs the parts in order from top to bottom. An overlap
                // gives a negative gap and passes here; it is left to ExpectApartAndInside.
                const float gap = parts[i - 1].pixels.min.y - part.max.y;
                EXPECT_LT(gap, 60.0f * scale) << "a hole above " << parts[i].name;
            }
        }
    }
}

TEST(EndScreen, TheWatchButtonGoesFiveSecondsAfterTheScreenOpens) {
    ScreenWorld world;
    world.publisher->videoAvailable = true;
    world.LoseOn(3);
    hoop::ReviveButton& offer = Offer(world);
    // A tolerance of 0.004 on a five-second ring allows for 0.02 seconds already run.
    EXPECT_NEAR(offer.radial->fillAmount(), 1.0f, 0.004f) << "full when the screen opens";
    world.StepSeconds(2.5f);
    EXPECT_NEAR(offer.radial->fillAmount(), 0.5f, 0.01f) << "the ring drains linearly";
    // At 4.9 seconds the button is still there, and the next step to 5.1 crosses the limit.
    world.StepSeconds(2.4f);
    EXPECT_TRUE(world.Tappable("ReviveWatchButton"));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(world.Tappable("ReviveWatchButton"));
    EXPECT_TRUE(world.Tappable("ReviveLivesButton")) << "a life still revives";
}

TEST(EndScreen, TheRevivingVideoRevivesOnlyWhenWatched) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        ScreenWorld world;
        world.publisher->videoAvailable = true;
        // A video is available in both passes, so only whether it was watched to the end decides
        // the revive.
        world.publisher->videoWatched = watched;
        world.LoseOn(3);
        ASSERT_TRUE(world.Tap("ReviveWatchButton"));
        EXPECT_EQ(GameStats::state, watched ? State::Starting : State::Ended);
        EXPECT_EQ(Shown(world.ui().endGame), !watched);
        if (watched) continue;
        EXPECT_FALSE(world.Tappable("ReviveWatchButton")) << "a failed video takes the offer away";
        // A whole countdown's length, so a timer left running after the failed video would have
        // run out by now.
        world.StepSeconds(5.0f);
        EXPECT_EQ(GameStats::state, State::Ended) << "the stopped countdown revives nothing";
    }
}

TEST(EndScreen, RetryShowsTheAdvertThenTheMenuOverARebuiltLevel) {
    ScreenWorld world;
    world.LoseOn(5);
    ASSERT_TRUE(world.Tap("RetryButton"));
    EXPECT_EQ(world.publisher->interstitials, 1);
    EXPECT_FALSE(Shown(world.ui().endGame));
    EXPECT_TRUE(Shown(world.ui().menu));
    EXPECT_EQ(GameStats::state, State::Initial);
    // The run was lost on platform 5, so a count of 1 shows that the level was built again from
    // its start.
    EXPECT_EQ(GameStats::spawnCounter, 1);
}

TEST(EndScreen, ALostBossLevelAtAMultipleOfThreeOffersASkipInItsCohort) {
    struct Case {
        const char* cohort;
        int level;
        bool onBoss;
        bool skip;
    };
    // The first row meets all three conditions and each of the others breaks one: the loss is not
    // on the boss, 10 is not a multiple of three, or the cohort is not the right one.
    const Case cases[] = {
        {"Skip boss level", 9, true, true},
        {"Skip boss level", 9, false, false},
        {"Skip boss level", 10, true, false},
        {"", 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cohort) + " level " + std::to_string(c.level) + (c.onBoss ? " boss" : ""));
        WorldOptions options;
        options.cohort = c.cohort;
        options.level = c.level;
        ScreenWorld world(options);
        if (c.onBoss) {
            world.ReachBoss();
            world.FinishPlatform(1);  // the boss was not hit enough
            world.StepSeconds(0.3f);
        } else {
            world.LoseOn(3);
        }
        ASSERT_EQ(GameStats::state, State::Ended);
        EXPECT_EQ(world.Tappable("SkipButton"), c.skip);
        // Exactly one of the two must be there, or the player would have two ways on or none.
        EXPECT_EQ(world.Tappable("RetryButton"), !c.skip) << "retry and skip are never offered together";
    }
}

TEST(EndScreen, TheSkipWinsTheLevelOnlyWhenItsVideoIsWatched) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        WorldOptions options;
        options.cohort = "Skip boss level";
        options.level = 6;
        ScreenWorld world(options);
        // The failing pass has no video at all, yet the tap below must still find the button:
        // unlike the revive, the skip is offered without asking for a video first.
        world.publisher->videoAvailable = watched;
        world.ReachBoss();
        world.FinishPlatform(1);
        world.StepSeconds(0.3f);
        ASSERT_TRUE(world.Tap("SkipButton"));
        EXPECT_EQ(GameStats::state, watched ? State::Won : State::Ended);
        // Winning by the skip moves the stored level on from 6 to 7, while a failed skip leaves it
        // alone.
        EXPECT_EQ(hoop::Main::level(), watched ? 7 : 6);
        EXPECT_EQ(Shown(world.ui().endGame), !watched);
        EXPECT_EQ(Shown(world.ui().menu), watched) << "a skipped level shows the menu with its banner";
        EXPECT_EQ(world.Tappable("RetryButton"), !watched) << "a failed skip leaves retry as the way on";
    }
}

}  // namespace
