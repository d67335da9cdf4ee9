#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/GamePlay.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"
#include "ui/ScreenWorld.h"
#include "ui/SponsorCard.h"

namespace {

using hoop::GameStats;
using hoop::State;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// The overlays shown now, in a fixed order.
std::string Overlays(hoop::UI& ui) {
    const std::pair<const char*, engine::GameObject*> screens[] = {{"menu", ui.menu},
                                                                   {"skins", ui.skins},
                                                                   {"challenges", ui.challenges},
                                                                   {"midGame", ui.midGame},
                                                                   {"endGame", ui.endGame}};
    std::string shown;
    for (const auto& [name, screen] : screens)
        if (screen && screen->activeInHierarchy()) shown += shown.empty() ? name : std::string(" ") + name;
    return shown;
}

void WinTheLevel(ScreenWorld& world) {
    world.ReachBoss();
    hoop::BossBar& boss = *hoop::BossBar::Instance;
    while (!boss.isDone()) boss.UpdateProgress(true);
    world.FinishPlatform(1);
    ASSERT_EQ(GameStats::state, State::Won);
}

void LoseTheChallenge(ScreenWorld& world) {
    world.StartChallenge();
    world.FinishPlatform(1);
    world.StepSeconds(0.3f);
}

TEST(ScreenFlow, EachPhaseShowsItsOverlaysWithTheInputOnOrOff) {
    struct Case {
        const char* phase;
        std::function<void(ScreenWorld&)> reach;
        const char* overlays;
        bool input;
    };
    const Case cases[] = {
        {"level waiting", [](ScreenWorld&) {}, "menu", true},
        {"run", [](ScreenWorld& w) { w.Tap("PlayButton"); }, "", false},
        {"run lost", [](ScreenWorld& w) { w.LoseOn(3); }, "endGame", true},
        {"level won", WinTheLevel, "menu", true},
        {"skins open", [](ScreenWorld& w) { w.ui().ShowSkins(); }, "skins", true},
        {"challenges open", [](ScreenWorld& w) { w.ui().ShowChallenges(); }, "challenges", true},
        {"challenge run", [](ScreenWorld& w) { w.StartChallenge(); }, "", false},
        {"challenge decided", LoseTheChallenge, "", false},
        {"challenge decided, 2 s on",
         [](ScreenWorld& w) {
             LoseTheChallenge(w);
             w.StepSeconds(2.0f);
         },
         "challenges", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        ScreenWorld world;
        c.reach(world);
        EXPECT_EQ(Overlays(world.ui()), c.overlays);
        EXPECT_EQ(world.ui().inputEnabled(), c.input);
    }
}

TEST(ScreenFlow, TheMidGameOfferOpensOnPlatformSevenOnlyWithAnAdvertReady) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        ScreenWorld world;
        world.publisher->interstitialReady = ready;
        ASSERT_TRUE(world.Tap("PlayButton"));
        while (GameStats::spawnCounter < 7) {
            world.FinishPlatform(1);
            world.StepSeconds(0.1f);
        }
        world.StepSeconds(1.6f);
        EXPECT_EQ(Overlays(world.ui()), ready ? "midGame" : "");
        EXPECT_FALSE(world.ui().inputEnabled()) << "the run's input stays with the steering";
        EXPECT_EQ(world.Tappable("ContinueButton"), ready) << "the offer takes taps through its own receiver";
        EXPECT_EQ(world.run().player.get()->isMoving, !ready) << "the run is halted behind the offer";
    }
}

TEST(ScreenFlow, ContinueAndWatchOnTheMidGameOfferBothResumeTheRun) {
    struct Case {
        const char* button;
        bool videoWatched;
        int adverts;  // full-screen adverts shown by the tap
        int balls;    // on the track when the run resumes
    };
    const Case cases[] = {
        {"ContinueButton", true, 1, 1}, {"WatchButton", true, 0, 5}, {"WatchButton", false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.videoWatched ? " watched" : " closed"));
        ScreenWorld world;
        world.publisher->interstitialReady = true;
        world.publisher->videoAvailable = true;
        world.publisher->videoWatched = c.videoWatched;
        ASSERT_TRUE(world.Tap("PlayButton"));
        while (GameStats::spawnCounter < 7) {
            world.FinishPlatform(1);
            world.StepSeconds(0.1f);
        }
        world.StepSeconds(1.6f);
        const int before = world.publisher->interstitials;
        ASSERT_TRUE(world.Tap(c.button));
        EXPECT_EQ(Overlays(world.ui()), "") << "the offer hides itself at once";
        EXPECT_EQ(world.publisher->interstitials - before, c.adverts);
        world.StepSeconds(0.6f);
        EXPECT_TRUE(world.run().player.get()->isMoving) << "the snake sets off half a second later";
        EXPECT_EQ(GameStats::spheresCount, c.balls);
    }
}

TEST(ScreenFlow, PlayAfterAWinWaitsForTheFullScreenAdvertToClose) {
    WorldOptions options;
    options.provider = "desktop";
    ScreenWorld world(options);
    hoop::SponsorCard::Instance->Attach();
    WinTheLevel(world);
    world.StepSeconds(1.6f);  // the banner hides the play button meanwhile
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.Step();
    EXPECT_EQ(GameStats::state, State::Won) << "nothing starts while the advert shows";
    EXPECT_EQ(hoop::SponsorCard::Instance->showing(), hoop::SponsorCard::Kind::Interstitial);
    EXPECT_TRUE(world.scene.time().paused());
    EXPECT_FALSE(world.Tap("SponsorClose")) << "the advert is not closable at first";
    world.StepSeconds(hoop::SponsorCard::kInterstitialSeconds + 0.05f);
    ASSERT_TRUE(world.Tap("SponsorClose"));
    EXPECT_FALSE(world.scene.time().paused());
    EXPECT_EQ(GameStats::state, State::Starting);
    EXPECT_EQ(GameStats::spawnCounter, 1) << "the next level is built";
    EXPECT_EQ(hoop::Main::level(), 2);
    EXPECT_EQ(Overlays(world.ui()), "");
}

TEST(ScreenFlow, ASwipeOnTheMenuStartsAtOnceEvenAfterAWin) {
    ScreenWorld world;
    WinTheLevel(world);
    world.StepSeconds(1.6f);
    const int adverts = world.publisher->interstitials;
    engine::Input& finger = world.scene.input();
    finger.SetFinger(true, {270.0f, 300.0f});
    world.Step();
    EXPECT_EQ(GameStats::state, State::Won) << "a touch alone is no swipe";
    finger.SetFinger(true, {370.0f, 300.0f});
    world.Step();
    EXPECT_NE(GameStats::state, State::Won);
    EXPECT_EQ(GameStats::spawnCounter, 1);
    EXPECT_EQ(world.publisher->interstitials, adverts) << "no advert after a swipe";
    EXPECT_EQ(Overlays(world.ui()), "");
}

}  // namespace
