/*
 * Exercises the static publisher front with the offline provider behind it. The fixture installs a
 * provider built on its own store and analytics, and each test calls the front and looks at
 * callbacks, provider state, stored preferences or trace lines. The front outlives a single test,
 * so what is installed has to be replaced before the objects it was built from go away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/services/OfflinePublisher.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Trace.h"
#include "services/PublisherServices.h"
#include "services/PublisherSettings.h"

namespace {

namespace fs = std::filesystem;
using hoop::PublisherServices;

// Turns each callback into a line of text, so one comparison checks which callbacks came, in what
// order and with which id. The failure reason is dropped and so is not checked.
class LogDelegate final : public hoop::IPurchaseDelegate {
  public:
    void OnInitializeSuccess() override { log.push_back("init ok"); }
    void OnInitializeFailure(hoop::PurchaseFailureReason) override { log.push_back("init failed"); }
    void OnPurchaseComplete(const std::string& id) override { log.push_back("complete " + id); }
    void OnPurchaseFailure(const std::string& id, hoop::PurchaseFailureReason) override {
        log.push_back("failure " + id);
    }
    std::vector<std::string> log;
};

class PublisherServicesTest : public ::testing::Test {
  protected:
    // The folder carries the test's name, so tests do not share files, and it is emptied first in
    // case an earlier run stopped before its TearDown.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hooprun-publisher-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        analytics.Start();
        PublisherServices::Install(std::make_unique<engine::OfflinePublisher>(store, analytics));
    }
    void TearDown() override {
        // Replaces the provider while the store and analytics it was built from still exist; they
        // are destroyed only after TearDown.
        PublisherServices::Install(nullptr);
        // Closed before the folder goes, since some platforms refuse to delete an open file.
        trace.Close();
        fs::remove_all(dir);
    }

    fs::path dir;
    engine::PreferenceStore store;  // in memory unless a test opens it
    engine::Trace trace;
    // Must stay below store and trace: members are built in declaration order, and this one is
    // handed references to both.
    engine::Analytics analytics{store, trace};
};

TEST_F(PublisherServicesTest, InterstitialCallsBackOnceAtOnce) {
    int calls = 0;
    // No frame is stepped, so the callback has to run inside the call. A caller that waits for it
    // to continue the game is not left hanging although no ad exists.
    PublisherServices::ShowInterstitial([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(PublisherServices::IsInterstitialAvailable());
}

TEST_F(PublisherServicesTest, RewardedVideoFailsAtOnce) {
    // A list rather than a flag, so a second answer would fail the test as surely as a wrong one.
    std::vector<bool> answers;
    PublisherServices::ShowRewardedVideo([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(PublisherServices::IsRewardedVideoAvailable());
}

TEST_F(PublisherServicesTest, PurchaseFailureReachesTheDelegate) {
    LogDelegate delegate;
    PublisherServices::RegisterPurchaseDelegate(&delegate);
    PublisherServices::Purchase("games.hooprun.app.buylifes");
    PublisherServices::RestorePurchases();
    // The exact match also shows that RestorePurchases reports no completed purchase.
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"init failed", "failure games.hooprun.app.buylifes"}));
}

TEST_F(PublisherServicesTest, CohortIsEmptyUntilTheAppSetsIt) {
    EXPECT_EQ(PublisherServices::GetPlayerCohort(), "");
    PublisherServices::SetCohort(hoop::Cohort::skipBossLevel);
    EXPECT_EQ(PublisherServices::GetPlayerCohort(), "Skip boss level");
}

TEST_F(PublisherServicesTest, ProvidersAreChosenByName) {
    EXPECT_TRUE(PublisherServices::UseProvider("desktop"));
    EXPECT_EQ(PublisherServices::Provider().name(), "desktop");
    // An unknown name is refused and leaves the current provider in place.
    EXPECT_FALSE(PublisherServices::UseProvider("network"));
    EXPECT_EQ(PublisherServices::Provider().name(), "desktop");
    PublisherServices::Install(nullptr);
    EXPECT_EQ(PublisherServices::Provider().name(), "offline") << "usable before the app chooses";
}

TEST_F(PublisherServicesTest, PremiumSurvivesARestart) {
    const std::string path = (dir / "prefs.sqlite").string();
    ASSERT_TRUE(store.Open(path));
    PublisherServices::ShowBanner();
    EXPECT_TRUE(PublisherServices::Provider().bannerShown());
    PublisherServices::EnablePremium();
    PublisherServices::HideBanner();
    store.Close();  // the app ends without a save of its own

    // A second store on the same file stands for the next launch: premium can reach it only
    // through what was written to disk.
    engine::PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    PublisherServices::Install(std::make_unique<engine::OfflinePublisher>(reopened, analytics));
    EXPECT_TRUE(PublisherServices::Provider().premium());
    int displayed = 0;
    PublisherServices::ShowBanner([&] { ++displayed; });
    EXPECT_FALSE(PublisherServices::Provider().bannerShown());
    // Premium suppresses the banner along with its callback, while the interstitial below still
    // calls back so that its caller can go on.
    EXPECT_EQ(displayed, 0);
    int closed = 0;
    PublisherServices::ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    // The provider was built from the local store, which ends with this scope, before TearDown
    // runs.
    PublisherServices::Install(nullptr);
}

TEST_F(PublisherServicesTest, LevelEventsGoToAnalytics) {
    ASSERT_TRUE(trace.Open((dir / "trace.jsonl").string()));
    PublisherServices::OnGameStarted("7");
    PublisherServices::OnGameFinished(false, 1234.0f, "7");
    PublisherServices::OnGameFinished(true, 50.0f, "8", {{"boss", true}});
    // Closing finishes the file before it is read back below.
    trace.Close();

    std::vector<nlohmann::json> lines;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"t", 0.0}, {"ev", "level_start"}, {"level", "7"}}));
    // Whole-object comparison: an event sent without properties must not carry a "properties" key.
    EXPECT_EQ(lines[1],
              (nlohmann::json{
                  {"t", 0.0}, {"ev", "level_end"}, {"level", "7"}, {"complete", false}, {"score", 1234.0}}));
    EXPECT_EQ(lines[2]["complete"], true);
    EXPECT_EQ(lines[2]["properties"], (nlohmann::json{{"boss", true}}));
}

}  // namespace
