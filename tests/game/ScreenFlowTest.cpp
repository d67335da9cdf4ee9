/*
 * Walks a complete ScreenWorld through menu, run, win, loss, challenge and mid-game offer, and
 * compares what is shown and what takes input at each stop. A test builds its own world, sets the
 * publisher stub's answers before it taps play, reaches a phase by taps or finished platforms, and
 * steps time so that delayed transitions can happen. Overlays turns the visible screens into one
 * string, so a screen too many fails the comparison just as a missing one does.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/GamePlay.h"
#include "game/ui/ScreenWorld.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"
#include "ui/SponsorCard.h"

namespace {

using hoop::GameStats;
using hoop::State;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// The overlays shown now, in a fixed order.
std::string Overlays(hoop::UI& ui) {
    // The table order fixes the order of names in the result: menu and midGame together would read
    // "menu midGame", and no screen at all gives an empty string. A null screen is skipped, and
    // one under an inactive parent counts as hidden.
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

// Feeds the boss bar until it reports done, then ends the platform with one ball in, which is what
// brings the state to Won. A failed ASSERT leaves just this helper, so the calling test carries on
// after it.
void WinTheLevel(ScreenWorld& world) {
    world.ReachBoss();
    hoop::BossBar& boss = *hoop::BossBar::Instance;
    while (!boss.isDone()) boss.UpdateProgress(true);
    world.FinishPlatform(1);
    ASSERT_EQ(GameStats::state, State::Won);
}

// Ends the challenge's platform with one ball in and waits 0.3 s, short enough that the challenges
// screen is not back yet. The last row of the phase table adds 2 s to this, 2.3 s after the
// platform's end, and expects it open.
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
    // An empty overlays string means that none of the five screens is up, as during a run. The two
    // challenge rows at the end share one path and differ just in the time waited.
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
        // The world lives for one row, so a screen left open by one phase cannot show up in the
        // next.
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
        // Finishing a platform leads to the next one being built, which raises spawnCounter; the
        // 0.1 s gives that time to happen. If finishing stopped raising the counter, this loop
        // would not end.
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
    // FinishPlatform(1) leaves one ball, so a video watched to its end gives 1 + 5 = 6 and a
    // closed one leaves 1. The watch rows expect 0 adverts because the rewarded video is not
    // counted among the interstitials.
    const Case cases[] = {
        {"ContinueButton", true, 1, 1}, {"WatchButton", true, 0, 1 + 5}, {"WatchButton", false, 0, 1}};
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
        // Only the difference across the tap is compared, so an advert counted earlier in the run
        // does not matter.
        const int before = world.publisher->interstitials;
        ASSERT_TRUE(world.Tap(c.button));
        EXPECT_EQ(Overlays(world.ui()), "") << "the offer hides itself at once";
        EXPECT_EQ(world.publisher->interstitials - before, c.adverts);
        world.StepSeconds(0.6f);
        EXPECT_TRUE(world.run().player.get()->isMoving) << "the snake sets off half a second later";
        EXPECT_EQ(GameStats::spheresCount, c.balls);
    }
}

// The watched video's five balls join the chain the player has (here two snakes of a fever
// streak): every ball of it stays, and the new ones drop into place from just above it instead
// of flying in past the lens.
TEST(ScreenFlow, TheMidGameVideosBallsJoinTheChainThePlayerHas) {
    ScreenWorld world;
    world.publisher->interstitialReady = true;
    world.publisher->videoAvailable = true;
    world.publisher->videoWatched = true;
    ASSERT_TRUE(world.Tap("PlayButton"));
    while (GameStats::spawnCounter < 7) {
        // Twelve in and none missed keeps the streak clean and carries twelve balls on to the next
        // platform.
        world.FinishPlatform(12);
        world.StepSeconds(1.6f);  // the camera follows onto each platform
    }
    hoop::Player& player = *world.run().player.get();
    ASSERT_NE(player.snake2.get(), nullptr) << "a fever streak splits the chain in two";
    world.StepSeconds(0.5f);  // every waiting ball made
    // Remembers the twelve balls themselves, not just their number, so that the end of the test
    // can tell whether these same objects survived the additions.
    std::vector<hoop::Sphere*> chain;
    for (hoop::Snake* snake : {player.snake1.get(), player.snake2.get()})
        chain.insert(chain.end(), snake->spheres.begin(), snake->spheres.end());
    ASSERT_EQ(chain.size(), 12u);
    ASSERT_EQ(GameStats::spheresCount, 12);

    ASSERT_TRUE(world.Tap("WatchButton"));
    EXPECT_EQ(GameStats::spheresCount, 12 + 5);
    // The five new balls are shared out three and two, giving 9 and 8, which together make the 17
    // in spheresCount.
    EXPECT_EQ(player.snake1->Count(), 6u + 3u);
    EXPECT_EQ(player.snake2->Count(), 6u + 2u);
    // The camera looks along +z from behind the chain: a ball coming from its side (behind its
    // place) or from high up passes the lens, many times the chain's size.
    bool sawFlight = false;
    // The path is checked on each of the 60 frames, because a ball that had flown past the lens
    // would still rest in its right place at the end. Index 6 is the first new ball of either
    // snake, since each held six before the tap.
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        for (hoop::Snake* snake : {player.snake1.get(), player.snake2.get()})
            for (std::size_t i = 6; i < snake->spheres.size(); ++i) {
                // The mesh's offset from its own ball: zero once it has settled, non-zero while it
                // drops. Without sawFlight the bounds below would also pass for balls that simply
                // appeared in place.
                const glm::vec3 from = snake->spheres[i]->mesh->transform().localPosition();
                sawFlight = sawFlight || from != glm::vec3(0.0f);
                ASSERT_GE(from.z, 0.0f) << "frame " << frame;
                ASSERT_LE(from.y, hoop::Snake::kDropInOffset.y) << "frame " << frame;
            }
    }
    EXPECT_TRUE(sawFlight) << "the new balls drop in";
    for (hoop::Sphere* ball : chain) {
        EXPECT_FALSE(ball->exploded);
        EXPECT_TRUE(ball->gameObject().activeSelf()) << "still on the track, not back in the pool";
    }
    EXPECT_TRUE(player.isMoving);
    EXPECT_EQ(GameStats::spheresCount, 12 + 5);
}

TEST(ScreenFlow, PlayAfterAWinWaitsForTheFullScreenAdvertToClose) {
    WorldOptions options;
    options.provider = "desktop";
    ScreenWorld world(options);
    // This test needs the card that draws the advert on screen, so it picks the desktop provider
    // and attaches the card before anything can ask for an advert.
    hoop::SponsorCard::Instance->Attach();
    WinTheLevel(world);
    world.StepSeconds(1.6f);  // the banner hides the play button meanwhile
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.Step();
    EXPECT_EQ(GameStats::state, State::Won) << "nothing starts while the advert shows";
    EXPECT_EQ(hoop::SponsorCard::Instance->showing(), hoop::SponsorCard::Kind::Interstitial);
    EXPECT_TRUE(world.scene.time().paused());
    EXPECT_FALSE(world.Tap("SponsorClose")) << "the advert is not closable at first";
    // Scene time is paused here, yet stepping still brings the card to its closable state, so its
    // countdown must not depend on the paused clock. The extra 0.05 s puts the tap just past the
    // limit.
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
    // Taken after the win has settled, so that the comparison at the end covers the swipe alone.
    const int adverts = world.publisher->interstitials;
    engine::Input& finger = world.scene.input();
    // On the open track between the banner and the play button.
    finger.SetFinger(true, {270.0f, 480.0f});
    world.Step();
    EXPECT_EQ(GameStats::state, State::Won) << "a touch alone is no swipe";
    // The finger stays down and moves 100 pixels sideways at the same height; that travel is what
    // makes it a swipe.
    finger.SetFinger(true, {370.0f, 480.0f});
    world.Step();
    EXPECT_NE(GameStats::state, State::Won);
    EXPECT_EQ(GameStats::spawnCounter, 1);
    EXPECT_EQ(world.publisher->interstitials, adverts) << "no advert after a swipe";
    EXPECT_EQ(Overlays(world.ui()), "");
}

}  // namespace
