/*
 * Checks what the HUD shows over a run: the level labels, the marker of the last loss, the score
 * with its fever mark, and the boss bar that replaces the progress bar. Tests reach both bars
 * through their static Instance, after building a ScreenWorld. Some steps go through taps and
 * finished platforms; others write GameStats directly and then call the bar's own update method,
 * because the bar is not expected to notice the write by itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "game/ui/ScreenWorld.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"

namespace {

using hoop::GameStats;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// Instance is read on each call, so a loop that builds a new world per case does not keep the view
// of the previous one.
hoop::ProgressBar::View& Hud() {
    return hoop::ProgressBar::Instance->view;
}

TEST(Hud, TheBarEndsShowTheLevelPairOrTheCountdownToTheNextHundred) {
    struct Case {
        const char* cohort;
        int level;
        const char* from;
        const char* to;
    };
    // The countdown rows fit 101 and 100 minus the level's remainder by 100. Level 37 gives 64 and
    // 63, level 99 gives 2 and 1; at level 100 the remainder is 0, so the pair is 101 and 100, and
    // level 101 starts again at 100 and 99.
    const Case cases[] = {
        {"", 1, "1", "2"},
        {"", 37, "37", "38"},
        {"Levels countdown", 37, "64", "63"},
        {"Levels countdown", 1, "100", "99"},
        {"Levels countdown", 99, "2", "1"},
        {"Levels countdown", 100, "101", "100"},  // a restart at 100 plays it
        {"Levels countdown", 101, "100", "99"},
        {"levels countdown", 37, "37", "38"},  // cohort names match exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cohort) + " " + std::to_string(c.level));
        WorldOptions options;
        options.cohort = c.cohort;
        options.level = c.level;
        ScreenWorld world(options);
        EXPECT_EQ(Hud().levelFromLabel->text(), c.from);
        EXPECT_EQ(Hud().levelToLabel->text(), c.to);
        EXPECT_TRUE(Hud().levelTitle->enabled());
    }
}

TEST(Hud, TheMarkerStaysWhereTheLastAttemptAtTheLevelWasLost) {
    ScreenWorld world;
    engine::RectTransform& flag = *Hud().deadFlag;
    EXPECT_FALSE(flag.gameObject().activeSelf()) << "no marker on a first attempt";

    world.LoseOn(4);
    EXPECT_TRUE(flag.gameObject().activeSelf());
    // The bar runs from -90 to 90, so nine platforms take 20 units each, and three finished ones
    // put the marker at -90 + 60 = -30.
    EXPECT_FLOAT_EQ(flag.anchoredPosition().x, -30.0f) << "the start of platform 4 of 9";
    EXPECT_FLOAT_EQ(flag.anchoredPosition().y, 0.0f);
    ASSERT_TRUE(world.Tap("RetryButton"));
    EXPECT_TRUE(flag.gameObject().activeSelf()) << "the retry shows it again";
    EXPECT_FLOAT_EQ(flag.anchoredPosition().x, -30.0f);

    // The marker from platform 4 is still showing, so this loss has to remove it and not merely
    // leave it unset.
    world.LoseOn(1);
    EXPECT_EQ(GameStats::spawnDead, 0);
    EXPECT_FALSE(flag.gameObject().activeSelf()) << "a loss on the first platform leaves no marker";
}

TEST(Hud, EveryRegularPlatformEndsAtAMarkerOnTheBar) {
    ScreenWorld world;
    // Nine comes before two so that the second pass must switch off separators that the first one
    // used.
    for (const int platforms : {9, 2}) {
        SCOPED_TRACE(platforms);
        GameStats::spawnCounterMax = platforms;
        hoop::ProgressBar::Instance->UpdateSeparators();
        for (int j = 0; j < static_cast<int>(Hud().separators.size()); ++j) {
            engine::RectTransform& marker = *Hud().separators[j];
            EXPECT_EQ(marker.gameObject().activeSelf(), j < platforms) << j;
            if (j < platforms) {
                // Separators stand at the platforms' ends: nine platforms give -70, -50 and so on
                // up to 90, and two give 0 and 90. The last one is at the bar's right end for
                // either count.
                EXPECT_NEAR(marker.anchoredPosition().x, -90.0f + 180.0f / platforms * (j + 1), 1e-4f);
            }
        }
    }
}

TEST(Hud, TheScoreCarriesTheFeverMarkWhileFeverLasts) {
    ScreenWorld world;
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.FinishPlatform(2);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(GameStats::isFever);
    EXPECT_EQ(Hud().scoreLabel->text(), "2 <size=30><color=#36C5FFFF>x2");

    // The score is written directly, so UpdateScore has to be called before the labels can show
    // it. 1234 is shortened to 1.23k, and the two labels differ only in the size of the mark.
    GameStats::score = 1234;
    hoop::ProgressBar::Instance->UpdateScore();
    EXPECT_EQ(Hud().scoreLabel->text(), "1.23k <size=30><color=#36C5FFFF>x2");
    EXPECT_EQ(Hud().scoreABLabel->text(), "1.23k <size=20><color=#36C5FFFF>x2");
    EXPECT_EQ(Hud().scoreLabel->plainText(), "1.23k x2");
    hoop::ProgressBar::Instance->HideFever();
    EXPECT_EQ(Hud().scoreLabel->text(), "1.23k");
    EXPECT_EQ(Hud().scoreABLabel->text(), "1.23k");

    // The type and the target are set before PrepareForChallenge, which builds the counter from
    // them. The counter starts at 0 although the score still holds 1234.
    GameStats::type = hoop::GameType::ChallengeCollectBalls;
    GameStats::challengeToScore = 5;
    hoop::ProgressBar::Instance->PrepareForChallenge();
    hoop::ProgressBar::Instance->ShowFever();
    EXPECT_EQ(Hud().scoreLabel->text(), "0 / 5") << "a challenge's counter takes no fever mark";
    EXPECT_FALSE(Hud().levelTitle->enabled());
}

TEST(Hud, TheBossBarTakesTheBarsPlaceAndEmptiesOneStepPerHit) {
    struct Case {
        int level;
        int hits;
    };
    // The number of hits depends on the level: two at level 1 and three at level 10.
    for (const Case& c : {Case{1, 2}, Case{10, 3}}) {
        SCOPED_TRACE(c.level);
        WorldOptions options;
        options.level = c.level;
        ScreenWorld world(options);
        hoop::BossBar& boss = *hoop::BossBar::Instance;
        EXPECT_FLOAT_EQ(boss.canvasGroup->alpha(), 0.0f) << "hidden until the boss platform";
        world.ReachBoss();
        EXPECT_FLOAT_EQ(boss.canvasGroup->alpha(), 1.0f);
        EXPECT_FLOAT_EQ(Hud().canvasGroup->alpha(), 0.0f) << "the progress bar fades out meanwhile";
        EXPECT_EQ(boss.maxAmount, c.hits);
        EXPECT_FLOAT_EQ(boss.fill->fillAmount(), 1.0f);
        // One hit more than needed is given on purpose. With three hits the fill goes to about
        // 0.667, 0.333 and 0, and the fourth must leave it at 0 and not below.
        for (int hit = 1; hit <= c.hits + 1; ++hit) {
            boss.UpdateProgress(true);
            // The fill moves over time, so it is read only once it has had time to settle.
            world.StepSeconds(0.3f);
            EXPECT_NEAR(boss.fill->fillAmount(), std::max(0.0f, 1.0f - static_cast<float>(hit) / c.hits),
                        1e-5f)
                << "hit " << hit;
        }
        EXPECT_TRUE(boss.isDone());
    }
}

TEST(Hud, TheScoreGivesWayToTheScreensThatShowTheBestScore) {
    ScreenWorld world;
    // Looks at the whole hierarchy, so the label also counts as hidden when a parent is switched
    // off.
    auto shown = [] { return Hud().scoreLabel->gameObject().activeInHierarchy(); };
    EXPECT_FALSE(shown()) << "the menu shows the best score instead";
    world.LoseOn(1);
    EXPECT_FALSE(shown()) << "nor over the end screen";
    ASSERT_TRUE(world.Tap("RetryButton"));
    world.Step();
    EXPECT_FALSE(shown()) << "the end screen gives way to the menu: still covered";
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.Step();
    EXPECT_TRUE(shown()) << "the run shows its score";
}

// The skins and challenges screens cover the whole world: nothing of the HUD shows between their
// parts, and it is back as soon as the menu or a challenge run is.
TEST(Hud, FullScreenScreensHideItUntilTheMenuOrAChallengeRunIsBack) {
    // The buttons in leave are tapped in order, and inRun tells whether the last of them starts a
    // challenge or returns to the menu.
    struct Way {
        const char* open;
        std::vector<const char*> leave;
        bool inRun;
    };
    const Way ways[] = {
        {"SkinsButton", {"SkinsBack"}, false},
        {"ChallengesButton", {"ChallengesBack"}, false},
        {"ChallengesButton", {"Challenge3", "ChallengePlay"}, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.open) + " then " + way.leave.back());
        ScreenWorld world;
        engine::GameObject& hud = hoop::ProgressBar::Instance->gameObject();
        engine::GameObject& boss = hoop::BossBar::Instance->gameObject();
        ASSERT_TRUE(hud.activeInHierarchy());
        // Taken before the screen opens, because the boss bar may be off at that point: coming
        // back means its earlier state, not necessarily shown.
        const bool bossShown = boss.activeSelf();
        ASSERT_TRUE(world.Tap(way.open));
        EXPECT_FALSE(hud.activeInHierarchy());
        EXPECT_FALSE(boss.activeInHierarchy());
        for (const char* button : way.leave) ASSERT_TRUE(world.Tap(button)) << button;
        world.StepSeconds(0.3f);
        EXPECT_TRUE(hud.activeInHierarchy());
        // Compares the object's own flag, which a hidden parent does not change, while the check
        // under the open screen looks at the whole hierarchy.
        EXPECT_EQ(boss.activeSelf(), bossShown) << "the boss bar comes back as it was";
        EXPECT_EQ(GameStats::type != hoop::GameType::Normal, way.inRun);
    }
}

TEST(Hud, AWonLevelShowsTheNextLevelsBarInsteadOfTheEmptiedBossBar) {
    ScreenWorld world;
    world.ReachBoss();
    hoop::BossBar& boss = *hoop::BossBar::Instance;
    while (!boss.isDone()) boss.UpdateProgress(true);
    // The same call loses the run when the boss still has hits left; here the bar was emptied
    // first, so it wins.
    world.FinishPlatform(1);
    ASSERT_EQ(GameStats::state, hoop::State::Won);
    // Gives the two bars time to change places before their alphas are compared with exact end
    // values.
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(boss.canvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Hud().canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(Hud().levelFromLabel->text(), "2");
}

}  // namespace
