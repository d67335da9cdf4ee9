/*
 * Checks that each name accepted by --show brings up its screen after a single frame. A table
 * pairs every name with a predicate on the live scene, and each row goes through the real
 * command-line parser into a new Session, so parsing and opening are tested together. A second
 * test adds --challenge to the challenges screen. Stores, GameStats and the provider are shared by
 * the process, so they are reset before each session is built.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "app/ShownScreens.h"
#include "core/GameStats.h"
#include "core/Main.h"
#include "core/TESTING.h"
#include "engine/canvas/UIText.h"
#include "engine/dev/DevPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "services/PublisherServices.h"
#include "ui/BackNavigation.h"
#include "ui/ChallengesUI.h"
#include "ui/DailyRewards.h"
#include "ui/LivesBar.h"
#include "ui/PauseUI.h"
#include "ui/QuitQuestion.h"
#include "ui/SettingsBar.h"
#include "ui/SkinsUI.h"
#include "ui/SponsorCard.h"
#include "ui/UI.h"

namespace {

// Finds the canvas's component even while its object is inactive, since callers go on to check
// whether it is active. The result is dereferenced unchecked, so a scene without a Canvas or the
// component crashes the test.
template <class T>
T& OnCanvas(engine::Scene& scene) {
    return *scene.Find("Canvas")->GetComponentInChildren<T>(true);
}

TEST(ShownScreens, EachNameOpensItsScreenOverTheMenuAfterTheFirstFrame) {
    struct Case {
        const char* name;
        std::function<bool(engine::Scene&)> open;
    };
    const Case cases[] = {
        {"settings",
         [](engine::Scene& s) { return OnCanvas<hoop::SettingsBar>(s).gameObject().activeSelf(); }},
        {"daily",
         [](engine::Scene& s) { return OnCanvas<hoop::DailyRewards>(s).panel->activeInHierarchy(); }},
        {"lives", [](engine::Scene& s) { return OnCanvas<hoop::LivesBar>(s).gameObject().activeSelf(); }},
        {"skins",
         [](engine::Scene&) {
             // Skins and backgrounds share one SkinsUI, so an active screen is not enough: the
             // predicate also asks which of its two panels is showing.
             auto* skins = hoop::UI::Instance->skins->GetComponent<hoop::SkinsUI>();
             return skins->gameObject().activeSelf() && skins->skinsObject->activeInHierarchy();
         }},
        {"backgrounds",
         [](engine::Scene&) {
             auto* skins = hoop::UI::Instance->skins->GetComponent<hoop::SkinsUI>();
             return skins->gameObject().activeSelf() && skins->backgroundObject->activeInHierarchy();
         }},
        {"challenges",
         [](engine::Scene&) {
             auto* challenges = hoop::UI::Instance->challenges->GetComponent<hoop::ChallengesUI>();
             // The pop-up has to stay closed here, as no challenge was named; the test below
             // covers the case where one is.
             return challenges->gameObject().activeSelf() && !challenges->popupShown() &&
                    !hoop::UI::Instance->menu->activeSelf();
         }},
        {"buy-lives",
         [](engine::Scene&) {
             return hoop::SponsorCard::Instance->showing() == hoop::SponsorCard::Kind::Purchase;
         }},
        {"pause",
         [](engine::Scene& s) {
             // Pausing needs a run beneath it, so the state must have moved on to Starting while
             // the scene's time stands still.
             return hoop::BackNavigation::Instance->pause->showing() && s.time().paused() &&
                    hoop::GameStats::state == hoop::State::Starting;
         }},
        {"dev",
         [](engine::Scene& s) {
             // Find may return null, so the pointer is checked before the panel is asked anything.
             const engine::DevPanel* panel = engine::DevPanel::Find(s);
             return panel && panel->panelShown() && !hoop::UI::Instance->menu->activeSelf();
         }},
        {"quit", [](engine::Scene&) { return hoop::BackNavigation::Instance->quit->showing(); }},
        {"lost", [](engine::Scene&) { return hoop::GameStats::state == hoop::State::Ended; }},
        {"won", [](engine::Scene&) { return hoop::GameStats::state == hoop::State::Won; }},
        {"midgame", [](engine::Scene&) { return hoop::UI::Instance->midGame->activeSelf(); }},
    };
    // A screen added to the app's table without a row here fails at this line instead of going
    // untested.
    ASSERT_EQ(std::size(cases), app::ShownScreens().size()) << "every row of the table is tried";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves its state, money and claims behind, so every case starts from
        // empty stores.
        engine::PreferenceStore::Instance().ResetInMemory();
        engine::ServiceStore().ResetInMemory();
        hoop::GameStats::ResetToStart();
        hoop::TESTING::ResetSwitches();
        hoop::PublisherServices::UseProvider("desktop");
        // Today's reward was claimed, so nothing else lies over the menu.
        std::vector<std::string> args = {"--headless", "--now", "2027-01-15T12:00", "--show", c.name};
        if (std::string(c.name) == "dev") args.push_back("--dev");  // the tuning panel is for developers
        const auto parsed = app::ParseCommandLine(args);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        // The claim carries the same moment the session will play at, and it must be stored before
        // the session is built. Otherwise the reward could open over the screen under test.
        hoop::Main::SetDailyRewardsTimestamp(*parsed.options.now);
        app::Session session(parsed.options, 1);
        // One frame is all a screen gets; one that needs more to open fails its row.
        session.Frame(1.0f / 60);
        EXPECT_TRUE(c.open(session.scene()));
    }
    hoop::PublisherServices::UseProvider("offline");
    engine::PreferenceStore::Instance().ResetInMemory();
    // An unknown name is refused while parsing, before a session exists.
    EXPECT_FALSE(app::ParseCommandLine({"--show", "shop"}).error.empty());
}

TEST(ShownScreens, TheChallengesWithAChallengeOpenItsPopup) {
    engine::PreferenceStore::Instance().ResetInMemory();
    hoop::GameStats::ResetToStart();
    // The option counts from zero and the title from one, so 6 shows as "challenge 7".
    const auto parsed = app::ParseCommandLine({"--show", "challenges", "--challenge", "6"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    app::Session session(parsed.options, 1);
    session.Frame(1.0f / 60);
    auto* challenges = hoop::UI::Instance->challenges->GetComponent<hoop::ChallengesUI>();
    EXPECT_TRUE(challenges->popupShown());
    EXPECT_EQ(challenges->title->text(), "challenge 7");
    EXPECT_EQ(hoop::GameStats::type, hoop::GameType::ChallengeCollectBalls);
    hoop::GameStats::ResetToStart();
    engine::PreferenceStore::Instance().ResetInMemory();
}

}  // namespace
