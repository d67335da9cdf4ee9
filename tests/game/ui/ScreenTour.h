/*
 * Builds a list of named stops, each pairing the settings a ScreenWorld must be built with and a
 * function that drives that world to one screen. A test walks the list, makes a new world from the
 * stop's level, cohort and daily flag, calls reach on it, and then inspects what is shown. The
 * functions work through button taps, finished platforms and stepped time, and set scores, lives
 * or adverts directly where play would take too long or depend on chance.
 */
#pragma once
// Every screen, pop-up and card of the game, each reached from a fresh world the way a player
// (or the publisher) gets there, for the tests that look at all of them at once.
#include <functional>
#include <string>
#include <vector>

#include "core/GameStats.h"
#include "core/Main.h"
#include "game/ui/ScreenWorld.h"
#include "ui/BackNavigation.h"
#include "ui/BossBar.h"
#include "ui/PauseUI.h"
#include "ui/ProgressBar.h"
#include "ui/SponsorCard.h"

namespace testing_support {

// The last three fields must go into WorldOptions before the world is built, because its
// constructor reads them; reach comes too late to change them. Stops are written as aggregates, so
// the order of the fields matters.
struct ScreenStop {
    std::string name;
    std::function<void(ScreenWorld&)> reach;
    int level = 1;
    std::string cohort{};
    bool daily = false;  // the reward calendar is offered over the menu
};

inline std::vector<ScreenStop> ScreenTour() {
    using hoop::GameStats;
    std::vector<ScreenStop> stops = {
        {"menu",
         [](ScreenWorld& w) {
             hoop::Main::SetScoreBest(1234567);
             // The world's first frame has already shown the menu, so it is closed and opened
             // again with the new best score in place.
             w.ui().menu->SetActive(false);
             w.ui().ShowMenu();
         }},
        {"menu after a win",
         [](ScreenWorld& w) {
             w.ReachBoss();
             while (!hoop::BossBar::Instance->isDone()) hoop::BossBar::Instance->UpdateProgress(true);
             GameStats::score = 98765;
             w.FinishPlatform(1);
             w.StepSeconds(1.6f);
         }},
        {"run in fever",
         [](ScreenWorld& w) {
             w.Tap("PlayButton");
             w.FinishPlatform(2);
             w.StepSeconds(0.6f);
             GameStats::score = 123456;
             hoop::ProgressBar::Instance->UpdateScore();
         }},
        {"boss", [](ScreenWorld& w) { w.ReachBoss(); }},
        {"paused",
         [](ScreenWorld& w) {
             w.Tap("PlayButton");
             w.StepSeconds(0.5f);
             hoop::BackNavigation::Instance->pause->Pause();
             w.StepSeconds(0.6f);
         },
         2},
        {"end screen without lives",
         [](ScreenWorld& w) {
             // The publisher pointer is set only for the "scripted" provider; with another one it
             // is null and this stop cannot run.
             w.publisher->videoAvailable = true;
             w.LoseOn(3);
         }},
        {"end screen with lives",
         [](ScreenWorld& w) {
             hoop::Main::SetLives(3);
             w.LoseOn(3);
         }},
        {"skip offer",
         [](ScreenWorld& w) {
             w.ReachBoss();
             w.FinishPlatform(1);
             w.StepSeconds(0.3f);
         },
         3, "Skip boss level"},
        {"mid-game offer",
         [](ScreenWorld& w) {
             w.publisher->interstitialReady = true;
             w.Tap("PlayButton");
             // ReachBoss would tap its way past this offer, so the stop plays up to platform 7
             // itself and then waits for the offer to open.
             while (GameStats::spawnCounter < 7) {
                 w.FinishPlatform(1);
                 w.StepSeconds(0.1f);
             }
             w.StepSeconds(1.6f);
         }},
        {"lives panel",
         [](ScreenWorld& w) {
             w.Tap("LivesButton");
             w.StepSeconds(0.6f);
         }},
        {"skins at level 1", [](ScreenWorld& w) { w.Tap("SkinsButton"); }},
        {"skins at level 30", [](ScreenWorld& w) { w.Tap("SkinsButton"); }, 30},
        {"backgrounds",
         [](ScreenWorld& w) {
             w.Tap("SkinsButton");
             w.Tap("BackgroundsTab");
         }},
        {"challenges", [](ScreenWorld& w) { w.Tap("ChallengesButton"); }},
        {"settings",
         [](ScreenWorld& w) {
             w.Tap("SettingsButton");
             w.StepSeconds(0.6f);
         }},
        {"daily rewards", [](ScreenWorld& w) { w.StepSeconds(0.6f); }, 1, "", true},
        {"advert card",
         [](ScreenWorld& w) {
             // The card is asked for directly because ScriptedPublisher answers an advert at once
             // without showing one.
             hoop::SponsorCard::Instance->ShowSponsorCard(engine::PublisherPresenter::Card::Interstitial, {});
             w.Step();
         }},
        {"video card at its end",
         [](ScreenWorld& w) {
             hoop::SponsorCard::Instance->ShowSponsorCard(engine::PublisherPresenter::Card::RewardedVideo,
                                                          {});
             w.StepSeconds(hoop::SponsorCard::kVideoSeconds + 0.1f);
         }},
        {"purchase card",
         [](ScreenWorld& w) {
             hoop::SponsorCard::Instance->ConfirmPurchase(hoop::Main::buylifes, {});
             w.Step();
         }},
    };
    // One pop-up of each kind of challenge: their goals are the longest texts of the game.
    for (const int challenge : {0, 4, 8, 13}) {
        // The number is captured by value, as the function runs long after this loop has ended. It
        // counts from zero: 4 taps "Challenge4", which is the fifth challenge.
        stops.push_back({"challenge pop-up " + std::to_string(challenge), [challenge](ScreenWorld& w) {
                             w.Tap("ChallengesButton");
                             w.Tap("Challenge" + std::to_string(challenge));
                             w.StepSeconds(0.3f);
                         }});
    }
    return stops;
}

}  // namespace testing_support
