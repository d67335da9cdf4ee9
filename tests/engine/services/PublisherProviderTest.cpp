/*
 * Exercises the publisher providers, which run ads, purchases, premium and consent, through
 * callbacks that append to local logs. One suite runs the offline provider and a desktop provider
 * without a presenter through the same expectations: each answer arrives before the call returns.
 * The other gives the desktop provider a presenter that holds its callbacks, so a test decides
 * when the player closes a card or answers a purchase. Calling a held callback twice shows that
 * the provider passes on only the first answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/DesktopPublisher.h"
#include "engine/services/OfflinePublisher.h"
#include "engine/services/PublisherPresenter.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Trace.h"

namespace {

using engine::PublisherPresenter;
using engine::StoreFailureReason;

// Turns delegate calls into lines of text, so one comparison checks both their number and their
// order. A cancelled purchase gets the suffix " cancelled"; a failure for another reason ends
// after the product id, which lets the tests tell the two apart.
class LogDelegate final : public engine::PurchaseDelegate {
  public:
    void OnInitializeSuccess() override { log.push_back("init ok"); }
    void OnInitializeFailure(StoreFailureReason) override { log.push_back("init failed"); }
    void OnPurchaseComplete(const std::string& id) override { log.push_back("complete " + id); }
    void OnPurchaseFailure(const std::string& id, StoreFailureReason reason) override {
        log.push_back("failure " + id + (reason == StoreFailureReason::Cancelled ? " cancelled" : ""));
    }
    std::vector<std::string> log;
};

// Keeps the answers the player would give, to be given when the test says so.
class HeldPresenter final : public PublisherPresenter {
  public:
    void ShowSponsorCard(Card card, std::function<void(bool)> onClosed) override {
        cards.push_back(card);
        // The callback stays here after it has been called, so a test can call it a second time.
        // The next card overwrites it.
        closeCard = std::move(onClosed);
    }
    void ConfirmPurchase(const std::string& productId, std::function<void(bool)> onAnswer) override {
        asked.push_back(productId);
        answer = std::move(onAnswer);
    }
    std::vector<Card> cards;
    std::function<void(bool)> closeCard;
    std::vector<std::string> asked;
    std::function<void(bool)> answer;
};

// Members are built in the order they are declared, so store and trace must stand before
// analytics, which is constructed from both.
struct Services {
    engine::PreferenceStore store;
    engine::Trace trace;
    engine::Analytics analytics{store, trace};
};

TEST(PublisherProviders, AreMadeByName) {
    for (const std::string& name : engine::PublisherProviderNames()) {
        const auto provider = engine::MakePublisherProvider(name);
        ASSERT_NE(provider, nullptr) << name;
        EXPECT_EQ(provider->name(), name);
    }
    // Names match exactly: the capital letter alone makes this lookup give null.
    EXPECT_EQ(engine::MakePublisherProvider("Offline"), nullptr);
    EXPECT_EQ(engine::MakePublisherProvider(""), nullptr);
}

// A desktop without its screens must behave exactly like the offline build.
class WithoutScreens : public ::testing::TestWithParam<bool> {
  protected:
    // Neither branch calls SetPresenter, and that is what leaves the desktop provider without
    // screens here.
    std::unique_ptr<engine::PublisherProvider> Make() {
        if (GetParam()) return std::make_unique<engine::DesktopPublisher>(services.store, services.analytics);
        return std::make_unique<engine::OfflinePublisher>(services.store, services.analytics);
    }
    Services services;
};

TEST_P(WithoutScreens, EveryAnswerComesAtOnce) {
    const auto provider = Make();
    // All callbacks write to one vector, so the comparison below proves that each ran, that it ran
    // once, and that none was put off until a later call.
    std::vector<std::string> calls;
    provider->ShowRewardedVideo([&](bool ok) { calls.push_back(ok ? "video ok" : "video failed"); });
    provider->ShowInterstitial([&] { calls.push_back("interstitial"); }, false);
    provider->ShowCrossPromo([&](const engine::CrossPromoAsset&) { calls.push_back("promo shown"); },
                             [&] { calls.push_back("promo failed"); });
    provider->RestorePurchases([&](bool ok) { calls.push_back(ok ? "restored" : "nothing restored"); });
    provider->ShowGDPRSettings([&] { calls.push_back("consent closed"); });
    provider->RequestGdprApplicability([&](bool applies) { calls.push_back(applies ? "applies" : "n/a"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"video failed", "interstitial", "promo failed",
                                               "nothing restored", "consent closed", "n/a"}));
    EXPECT_FALSE(provider->IsRewardedVideoAvailable());
    EXPECT_FALSE(provider->IsInterstitialAvailable());

    LogDelegate delegate;
    provider->RegisterPurchaseDelegate(&delegate);
    provider->Purchase("app.noads");
    // The failure has no " cancelled" suffix: without a store, the purchase fails for a reason
    // other than the player's refusal.
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"init failed", "failure app.noads"}));
}

TEST_P(WithoutScreens, PremiumRefusesTheBanner) {
    const auto provider = Make();
    int displayed = 0;
    provider->ShowBanner([&] { ++displayed; });
    EXPECT_TRUE(provider->bannerShown());
    provider->EnablePremium();
    EXPECT_FALSE(provider->bannerShown()) << "premium takes the banner down";
    provider->ShowBanner([&] { ++displayed; });
    EXPECT_FALSE(provider->bannerShown());
    // The count stays at 1 because the refused second banner does not run its callback either.
    EXPECT_EQ(displayed, 1);
}

// Bool() yields false and then true, which Make() reads as offline and desktop; the lambda puts
// those words into the test names.
INSTANTIATE_TEST_SUITE_P(OfflineAndDesktop, WithoutScreens, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "desktop" : "offline";
                         });

class DesktopWithScreens : public ::testing::Test {
  protected:
    // SetUp runs once the members are constructed, so the desktop is handed a finished presenter
    // although that is declared after it.
    void SetUp() override { desktop.SetPresenter(&presenter); }
    Services services;
    engine::DesktopPublisher desktop{services.store, services.analytics};
    HeldPresenter presenter;
};

TEST_F(DesktopWithScreens, RewardedVideoRewardsOnlyAWatchedCardAndAnswersOnce) {
    EXPECT_TRUE(desktop.IsRewardedVideoAvailable());
    for (bool watched : {true, false}) {
        // A fresh vector for each round. With watched = true the card closes with true and then
        // false, and the answers must be {true}; the second round mirrors this and must give
        // {false}.
        std::vector<bool> answers;
        desktop.ShowRewardedVideo([&](bool ok) { answers.push_back(ok); });
        EXPECT_TRUE(answers.empty()) << "waits for the card";
        ASSERT_EQ(presenter.cards.back(), PublisherPresenter::Card::RewardedVideo);
        presenter.closeCard(watched);
        presenter.closeCard(!watched);
        EXPECT_EQ(answers, std::vector<bool>{watched});
    }
}

TEST_F(DesktopWithScreens, InterstitialWaitsForTheCardUnlessPremium) {
    int closed = 0;
    EXPECT_TRUE(desktop.IsInterstitialAvailable());
    desktop.ShowInterstitial([&] { ++closed; }, false);
    EXPECT_EQ(closed, 0);
    // False means the card was not watched to its end. An interstitial counts as closed all the
    // same, and the second call must not raise the count to 2.
    presenter.closeCard(false);
    presenter.closeCard(true);
    EXPECT_EQ(closed, 1);

    desktop.EnablePremium();
    EXPECT_FALSE(desktop.IsInterstitialAvailable());
    desktop.ShowInterstitial([&] { ++closed; }, false);
    // With premium the callback runs inside the call, with no closeCard between, so closed goes
    // from 1 to 2 at once.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(presenter.cards.size(), 1u) << "no card with premium";
    EXPECT_TRUE(desktop.IsRewardedVideoAvailable()) << "rewards stay on offer";
}

TEST_F(DesktopWithScreens, SandboxStoreCompletesConfirmedPurchases) {
    LogDelegate delegate;
    desktop.RegisterPurchaseDelegate(&delegate);
    desktop.Purchase("app.buylifes");
    EXPECT_EQ(presenter.asked, std::vector<std::string>{"app.buylifes"});
    presenter.answer(true);
    // The repeated yes must not complete the purchase again: the log below holds a single
    // "complete app.buylifes".
    presenter.answer(true);
    desktop.Purchase("app.noads");
    // This answers the second purchase, since ConfirmPurchase replaced the held callback. A no is
    // reported as a failure with the reason Cancelled.
    presenter.answer(false);
    EXPECT_EQ(delegate.log,
              (std::vector<std::string>{"init ok", "complete app.buylifes", "failure app.noads cancelled"}));
}

}  // namespace
