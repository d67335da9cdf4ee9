/*
 * Drives the menu and the first level's hint hand through a simulated world: taps and finger
 * touches go in, time is stepped, and then the screens, labels and game state are read back. The
 * tests cover the won level's banner, the ways into and out of the other screens, the layout at
 * several screen shapes, the lives count and panel, the hand's swing, and the replay button.
 * Animations are checked by stepping to just before and just after the moment they should end, so
 * the step lengths belong to the durations they test. Game state such as GameStats and Main is
 * static, and each case therefore starts by building its own world.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/ScreenWorld.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"
#include "ui/BossBar.h"
#include "ui/LivesBar.h"
#include "ui/MenuUI.h"
#include "ui/ReplayOffer.h"
#include "ui/Tutorial.h"

namespace {

using hoop::GameStats;
using hoop::State;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

hoop::MenuUI& Menu(ScreenWorld& world) {
    return *world.ui().menu->GetComponent<hoop::MenuUI>();
}

// A name that is not found under the menu counts as not shown, and so does a part whose parent is
// inactive.
bool MenuPartShown(ScreenWorld& world, const std::string& name) {
    engine::Transform* part = testing_support::FindUnder(world.ui().menu->transform(), name);
    return part && part->gameObject().activeInHierarchy();
}

// The order matters: the boss has to be reached before its bar can be filled, and the bar has to
// be done before the platform's end counts as the win. A failed ASSERT in here leaves only this
// helper, and the calling test goes on.
void WinTheLevel(ScreenWorld& world) {
    world.ReachBoss();
    hoop::BossBar& boss = *hoop::BossBar::Instance;
    while (!boss.isDone()) boss.UpdateProgress(true);
    world.FinishPlatform(1);
    ASSERT_EQ(GameStats::state, State::Won);
}

TEST(Menu, AWonLevelGrowsAndRaisesTheBannerAndHoldsBackPlayMeanwhile) {
    ScreenWorld world;
    hoop::MenuUI& menu = Menu(world);
    EXPECT_FALSE(menu.levelComplete->activeSelf()) << "no banner at app start";
    WinTheLevel(world);
    engine::Transform& banner = menu.levelComplete->transform();
    EXPECT_TRUE(menu.levelComplete->activeSelf());
    // No time has been stepped since the win, so the banner must still have its starting size and
    // height.
    EXPECT_FLOAT_EQ(banner.localScale().x, 0.0f);
    EXPECT_NEAR(menu.bannerY(), hoop::MenuUI::kBannerStartY, 1e-5f);
    EXPECT_FALSE(world.Tappable("PlayButton"));
    // The two steps fall on either side of the 1.5 s hold: 1.4 s is still inside it, and 1.4 +
    // 0.15 = 1.55 s is just past it.
    world.StepSeconds(1.4f);
    EXPECT_FALSE(world.Tappable("PlayButton")) << "hidden for the banner's 1.5 s";
    world.StepSeconds(0.15f);
    EXPECT_TRUE(world.Tappable("PlayButton"));
    EXPECT_NEAR(banner.localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(menu.bannerY(), hoop::MenuUI::kBannerEndY, 1e-4f);
    EXPECT_EQ(menu.levelCompleteText->text(), "LEVEL COMPLETE!");
}

TEST(Menu, TheCountdownCohortClosesEachHundredWithYouWonAndSkipsItsNumber) {
    struct Case {
        int level;
        bool banner;
        int storedAfter;
    };
    // Finishing 99 closes the hundred, so the banner shows and the stored level jumps over 100 to
    // 101. Finishing 37 is an ordinary step to 38 with no banner.
    for (const Case& c : {Case{99, true, 101}, Case{37, false, 38}}) {
        SCOPED_TRACE(c.level);
        WorldOptions options;
        options.cohort = "Levels countdown";
        options.level = c.level;
        ScreenWorld world(options);
        WinTheLevel(world);
        hoop::MenuUI& menu = Menu(world);
        EXPECT_EQ(menu.levelComplete->activeSelf(), c.banner);
        EXPECT_EQ(hoop::Main::level(), c.storedAfter);
        if (c.banner) {
            EXPECT_EQ(menu.levelCompleteText->text(), "YOU WON!");
        }
        // Just past the banner's 1.5 s, so play is due back in both cases, whether or not a banner
        // held it.
        world.StepSeconds(1.6f);
        EXPECT_TRUE(world.Tappable("PlayButton"));
    }
}

TEST(Menu, SkinsAndChallengesAreOfferedOnEveryOpeningAndTheLeaderboardsNever) {
    ScreenWorld world;
    // The first pass sees the menu as the app opens it, the second as it is after coming back from
    // the challenges.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        for (const char* name : {"PlayButton", "SkinsButton", "ChallengesButton"})
            EXPECT_TRUE(world.Tappable(name)) << name;
        EXPECT_FALSE(world.Tappable("LeaderboardsButton"));
        // A finger on the tile's middle reaches the challenges; back leads to the menu again.
        world.TouchAt(world.CentreOf("ChallengesButton"));
        ASSERT_TRUE(world.ui().challenges->activeSelf());
        EXPECT_FALSE(world.ui().menu->activeSelf());
        ASSERT_TRUE(world.Tap("ChallengesBack"));
        ASSERT_TRUE(world.ui().menu->activeSelf());
    }
    world.TouchAt(world.CentreOf("SkinsButton"));
    EXPECT_TRUE(world.ui().skins->activeSelf());
    ASSERT_TRUE(world.Tap("SkinsBack"));
    ASSERT_TRUE(world.Tap("PlayButton"));
    EXPECT_FALSE(world.Tappable("PlayButton")) << "a run takes the screens' input away";
}

TEST(Menu, AFingerTapOnPlayStartsTheRun) {
    ScreenWorld world;
    // A real touch at the button's place, where the steering could pick it up as well. Had the
    // steering taken it, the run would have moved on from Starting to Playing.
    world.TouchAt(world.CentreOf("PlayButton"));
    EXPECT_EQ(GameStats::state, State::Starting) << "the tap is the button's, not the steering's";
    EXPECT_FALSE(world.ui().menu->activeSelf());
}

// The player's lead ball, through the camera, stands wholly above the play button and its rim, so
// that neither the ball nor the count over it hides behind the button.
void ExpectLeadBallAbovePlay(ScreenWorld& world) {
    hoop::Player* player = world.run().player.get();
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(player->snake1->spheres.empty());
    const engine::Camera& camera = *world.run().mainCamera;
    const glm::vec3 lead = player->snake1->spheres.front()->transform().position();
    // Uses the camera's own up direction, not the world's: the point that looks lowest on the
    // screen lies one radius down along the camera's axis, even when the camera is tilted.
    const glm::vec3 down = camera.transform().up() * -hoop::Sphere::kRadius;
    const glm::vec3 bottom = camera.WorldToScreenPoint(lead + down);
    // z is the depth in front of the camera. A point behind it would still give a screen position,
    // but a meaningless one, so this is checked before y is compared.
    ASSERT_GT(bottom.z, 0.0f) << "the ball is in front of the camera";
    engine::Transform* play = testing_support::FindUnder(world.ui().menu->transform(), "PlayButton");
    ASSERT_NE(play, nullptr);
    engine::Transform* rim = testing_support::FindUnder(*play, "Rim");
    ASSERT_NE(rim, nullptr);
    // Measures the rim under the button, so that its edge counts as part of the button. Screen y
    // grows upwards, so the ball is clear when its lowest y is above the rim's max.y.
    const engine::CanvasRect button = rim->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GT(bottom.y, button.max.y) << "the ball's lowest point against the play button's top";
}

// The menu's parts each keep their own place at a phone's, a tall phone's and a tablet's shape:
// nothing covers the best score, the replay button or the title, before or after a won level.
TEST(Menu, ItsPartsStayOnTheScreenAndClearOfOneAnotherAtEveryShape) {
    const std::vector<std::string> names = {"LivesButton",      "Diamonds",
                                            "SettingsButton",   "Title",
                                            "PlayButton",       "Best",
                                            "Best Score",       "SkinsButton",
                                            "ChallengesButton", "ReplayLastRunButton",
                                            "Level Complete",   "Run Summary"};
    for (const glm::vec2 screen :
         {glm::vec2(540.0f, 960.0f), glm::vec2(400.0f, 866.0f), glm::vec2(768.0f, 1024.0f)}) {
        for (const bool won : {false, true}) {
            SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y << (won ? ", after a win" : ""));
            WorldOptions options;
            options.screen = screen;
            ScreenWorld world(options);
            // A seven-digit best score makes for a wide label, which is where parts are likely to
            // collide.
            hoop::Main::SetScoreBest(1234567);
            if (won) {
                // Set before the win, so that the score is already there when the won level's menu
                // opens.
                GameStats::score = 98765;
                WinTheLevel(world);
                world.StepSeconds(1.6f);
                EXPECT_TRUE(MenuPartShown(world, "Level Complete"));
            } else {
                // The menu opened together with the world, before the best score was stored.
                // Closing and showing it again gives it an opening that comes after the new score.
                world.ui().menu->SetActive(false);
                world.ui().ShowMenu();
                world.Step();
            }
            testing_support::ExpectApartAndInside(
                testing_support::ShownParts(world.ui().menu->transform(), names), screen, 0.0f, screen.y);
            if (!won) ExpectLeadBallAbovePlay(world);  // a won level's chain has gone into the boss ring
        }
    }
}

TEST(Menu, TheLivesButtonShowsTheLivesLeftAndFollowsAChange) {
    ScreenWorld world;
    hoop::MenuUI& menu = Menu(world);
    hoop::Main::SetLives(3);
    // The menu stays open throughout; one step is all it gets to pick up the new count.
    world.Step();
    EXPECT_EQ(menu.livesCount->text(), "3");
    hoop::Main::SetLives(0);
    world.Step();
    EXPECT_EQ(menu.livesCount->text(), "0") << "a change under the open menu shows at once";
}

TEST(Menu, TheLivesPanelOpensWithItsAnimationAndCloses) {
    ScreenWorld world;
    hoop::Main::SetLives(4);
    ASSERT_TRUE(world.Tap("LivesButton"));
    hoop::LivesBar& lives = *world.scene.Find("Canvas")->GetComponentInChildren<hoop::LivesBar>(true);
    EXPECT_TRUE(lives.gameObject().activeSelf());
    EXPECT_EQ(lives.livesCount->text(), "4");
    // Read straight after the tap, with no time stepped, so these are the animation's starting
    // values.
    EXPECT_FLOAT_EQ(lives.canvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(lives.canvasGroup->transform().localScale().x, hoop::LivesBar::kStartScale);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(lives.canvasGroup->alpha(), 1.0f, 1e-5f);
    EXPECT_NEAR(lives.shadow->alpha(), hoop::LivesBar::kShadowAlpha, 1e-5f);
    EXPECT_NEAR(lives.canvasGroup->transform().localScale().x, 1.0f, 1e-4f);
    // A swipe of 120 to the right, as finger down, move and lift. Each stage gets its own step,
    // because the game reads the finger once a frame and would miss a stage that was overwritten
    // before it.
    world.scene.input().SetFinger(true, {20.0f, 20.0f});
    world.Step();
    world.scene.input().SetFinger(true, {140.0f, 20.0f});
    world.Step();
    world.scene.input().SetFinger(false, {140.0f, 20.0f});
    world.Step();
    EXPECT_EQ(GameStats::state, State::Initial) << "the panel's shadow takes the swipe meant for the menu";
    ASSERT_TRUE(world.Tap("LivesBuy"));
    // Counts the request to the publisher only; whether lives are granted is not looked at here.
    EXPECT_EQ(world.publisher->purchases, 1);
    ASSERT_TRUE(world.Tap("LivesClose"));
    EXPECT_FALSE(lives.gameObject().activeSelf());
}

class TutorialHint : public testing::Test {
  protected:
    static float HandX(hoop::Tutorial& t) { return t.gesture->transform().localPosition().x; }
    static float HandAlpha(hoop::Tutorial& t) { return t.gestureSprite->color().a; }
};

// One sweep takes two seconds: x goes from -1 through 0 at 1 s to 1 at 2 s, and is back at -1 at 4
// s. In-out sine gives (1 - cos(90°)) / 2 = 0.5 at half time, which is the middle of the way from
// -1 to 1.
TEST_F(TutorialHint, TheHandSwingsOnTheFirstLevelUntilTheFirstTouch) {
    ScreenWorld world;
    hoop::Tutorial& hint = *world.game().tutorial;
    EXPECT_FALSE(hint.gesture->activeSelf());
    ASSERT_TRUE(world.Tap("PlayButton"));
    EXPECT_TRUE(hint.gesture->activeSelf());
    EXPECT_FLOAT_EQ(HandX(hint), -1.0f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(HandX(hint), 0.0f, 0.01f) << "in-out sine: half way at half time";
    EXPECT_NEAR(HandAlpha(hint), 1.0f, 1e-5f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(HandX(hint), 1.0f, 0.01f);
    world.StepSeconds(2.0f);
    EXPECT_NEAR(HandX(hint), -1.0f, 0.01f) << "and back";

    // The finger goes down and is not lifted again, so the hand has to react to the touch itself
    // and not to its release.
    world.scene.input().SetFinger(true, {270.0f, 200.0f});
    world.Step();
    ASSERT_EQ(GameStats::state, State::Playing);
    // Taken one step after the touch. The fade must then end between 0.3 s and 0.6 s later: the
    // hand is still active at the first check and gone at the second.
    const float stopped = HandX(hint);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(HandX(hint), stopped) << "the swing stops at the first touch";
    EXPECT_TRUE(hint.gesture->activeSelf());
    world.StepSeconds(0.3f);
    EXPECT_FALSE(hint.gesture->activeSelf()) << "hidden once faded";
}

// The hand is for the start of the first run alone: a run that ends before the player ever
// touches takes it away at once, from the end screen and from the won level's menu alike.
TEST_F(TutorialHint, ARunEndedBeforeAnyTouchLeavesNoHandOverTheScreenThatFollows) {
    struct Case {
        const char* name;
        void (*end)(ScreenWorld&);
        // A pointer to a member, so the table can name the screen before any world exists; each
        // pass applies it to its own world's UI.
        engine::GameObject* hoop::UI::*screen;
    };
    const Case cases[] = {
        {"lost", [](ScreenWorld& world) { world.LoseOn(2); }, &hoop::UI::endGame},
        {"won", [](ScreenWorld& world) { WinTheLevel(world); }, &hoop::UI::menu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenWorld world;
        hoop::Tutorial& hint = *world.game().tutorial;
        c.end(world);
        // A single step, far too short for the usual fade, so the hand must be switched off
        // outright.
        world.Step();
        EXPECT_TRUE((world.ui().*c.screen)->activeSelf()) << "the screen the hand must not cover";
        EXPECT_FALSE(hint.gesture->activeSelf()) << "no fade left running over the screen";
        // A second look later on, in case a leftover animation or timed call brings the hand back.
        world.StepSeconds(1.0f);
        EXPECT_FALSE(hint.gesture->activeSelf());
    }
}

TEST_F(TutorialHint, LaterLevelsShowNoHand) {
    WorldOptions options;
    // The first level past the one that shows the hand.
    options.level = 2;
    ScreenWorld world(options);
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(world.game().tutorial->gesture->activeSelf());
}

}  // namespace

// Stands in for the app's offer and counts how often it is asked, without replaying anything.
struct CountingOffer : hoop::ReplayOffer {
    void ReplayLastRun() override { ++asked; }
    int asked = 0;
};

// The button is on every run's menu, so that a replay's menu looks and takes taps like the
// original's; only a run with an offer does anything with it.
TEST(Menu, ReplayLastRunAsksTheAppsOfferAndDoesNothingWithoutOne) {
    ScreenWorld world;
    ASSERT_TRUE(world.Tappable("ReplayLastRunButton"));
    EXPECT_TRUE(world.Tap("ReplayLastRunButton"));
    EXPECT_EQ(GameStats::state, State::Initial);
    // The offer lives on this function's stack while a global pointer refers to it, so Instance
    // must be cleared before the test returns. The tap in between uses EXPECT and not ASSERT: a
    // failure then still reaches the line that clears the pointer.
    CountingOffer offer;
    hoop::ReplayOffer::Instance = &offer;
    EXPECT_TRUE(world.Tap("ReplayLastRunButton"));
    hoop::ReplayOffer::Instance = nullptr;
    // The tap made before there was an offer must not be counted later, so the total is one and
    // not two.
    EXPECT_EQ(offer.asked, 1);
    EXPECT_EQ(GameStats::state, State::Initial) << "the run itself goes on until the app ends it";
}
