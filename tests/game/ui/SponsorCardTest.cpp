/*
 * Plays adverts, rewarded videos and purchases through the desktop provider and checks that the
 * card pauses the game, offers the right buttons and reports each answer through its callback. A
 * request opens the card, stepped time runs its countdown, and a tap on one of its buttons closes
 * it and calls back. A request made while a card is open waits for that one to close.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/services/PublisherPresenter.h"
#include "game/ui/ScreenWorld.h"
#include "ui/SponsorCard.h"

namespace {

using hoop::GameStats;
using hoop::SponsorCard;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;
using Card = engine::PublisherPresenter::Card;

// The desktop provider with the card attached, as a person plays.
class SponsorCardWorld : public testing::Test {
  protected:
    static WorldOptions Desktop() {
        WorldOptions options;
        options.provider = "desktop";
        return options;
    }
    // The world is a member, so it is fully built with the desktop provider before this body
    // attaches the card.
    SponsorCardWorld() : world(Desktop()) { card().Attach(); }

    SponsorCard& card() { return *SponsorCard::Instance; }

    ScreenWorld world;
};

TEST_F(SponsorCardWorld, AFullScreenAdvertPausesTheGameAndClosesAfterItsCountdown) {
    int closed = 0;
    hoop::PublisherServices::ShowInterstitial([&closed] { ++closed; });
    EXPECT_EQ(card().showing(), SponsorCard::Kind::Interstitial);
    const double gameTime = world.scene.time().time();
    // Stops half a second before the end, when the close button can't be tapped yet. The 0.6
    // seconds added below pass the end by 0.1.
    world.StepSeconds(SponsorCard::kInterstitialSeconds - 0.5f);
    EXPECT_EQ(world.scene.time().time(), gameTime) << "the game stands still behind the card";
    EXPECT_NEAR(card().secondsLeft(), 0.5f, 1e-3f) << "the card counts real time";
    EXPECT_FALSE(world.Tap("SponsorClose"));
    world.StepSeconds(0.6f);
    ASSERT_TRUE(world.Tap("SponsorClose"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(card().showing(), SponsorCard::Kind::None);
    // One step after closing is enough to show that game time runs again.
    world.Step();
    EXPECT_GT(world.scene.time().time(), gameTime);
}

TEST_F(SponsorCardWorld, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        float watch;  // seconds before the tap
        const char* button;
        // Empty means that the tap finds no button and the callback hasn't run; otherwise it holds
        // the value the callback must get.
        std::optional<bool> reward;
    };
    const Case cases[] = {
        {1.0f, "SponsorQuit", false},
        {1.0f, "SponsorClose", std::nullopt},  // not there yet
        {SponsorCard::kVideoSeconds + 0.1f, "SponsorClose", true},
        {SponsorCard::kVideoSeconds + 0.1f, "SponsorQuit", std::nullopt},  // gone at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " after " + std::to_string(c.watch));
        std::optional<bool> reward;
        int calls = 0;
        hoop::PublisherServices::ShowRewardedVideo([&](bool success) {
            reward = success;
            ++calls;
        });
        world.StepSeconds(c.watch);
        // The tap has to succeed exactly in the cases that expect an answer. Closing after 1
        // second finds no button, while quitting after 1 second works and reports false.
        EXPECT_EQ(world.Tap(c.button), c.reward.has_value());
        EXPECT_EQ(reward, c.reward);
        // The card is still open in these cases. It must be closed within this pass, because the
        // callback refers to locals of the loop body and an open card would hold up the next
        // request.
        if (!c.reward) {
            world.StepSeconds(SponsorCard::kVideoSeconds);
            ASSERT_TRUE(world.Tap("SponsorClose"));
        }
        // One call for each request, whether the card was quit early, closed at the end or first
        // tapped in vain.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(world.scene.time().paused());
    }
}

// The second request is made while the first card is showing. Its callback runs even though that
// video is quit, so the order ends as 1, 2.
TEST_F(SponsorCardWorld, RequestsWhileACardIsOpenWaitTheirTurn) {
    std::vector<int> order;
    hoop::PublisherServices::ShowInterstitial([&order] { order.push_back(1); });
    hoop::PublisherServices::ShowRewardedVideo([&order](bool) { order.push_back(2); });
    world.StepSeconds(SponsorCard::kInterstitialSeconds + 0.1f);
    ASSERT_TRUE(world.Tap("SponsorClose"));
    EXPECT_EQ(card().showing(), SponsorCard::Kind::RewardedVideo) << "the next card opens at once";
    // The game must stay paused from one card to the next, and it resumes when the last one
    // closes.
    EXPECT_TRUE(world.scene.time().paused());
    ASSERT_TRUE(world.Tap("SponsorQuit"));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(world.scene.time().paused());
}

TEST_F(SponsorCardWorld, TheSandboxStoreAsksBeforeEachPurchase) {
    struct Delegate : hoop::IPurchaseDelegate {
        int completed = 0, failed = 0;
        void OnInitializeSuccess() override {}
        void OnInitializeFailure(hoop::PurchaseFailureReason) override {}
        void OnPurchaseComplete(const std::string&) override { ++completed; }
        void OnPurchaseFailure(const std::string&, hoop::PurchaseFailureReason) override { ++failed; }
    } delegate;
    hoop::PublisherServices::RegisterPurchaseDelegate(&delegate);
    // Buying must raise only the completed count and cancelling only the failed one, so both end
    // at 1.
    for (const char* answer : {"SponsorBuy", "SponsorCancel"}) {
        hoop::PublisherServices::Purchase(hoop::Main::buylifes);
        EXPECT_EQ(card().showing(), SponsorCard::Kind::Purchase);
        ASSERT_TRUE(world.Tap(answer));
    }
    EXPECT_EQ(delegate.completed, 1);
    EXPECT_EQ(delegate.failed, 1);
    // The delegate is a local object, so its registration is cleared before it goes out of scope.
    hoop::PublisherServices::RegisterPurchaseDelegate(nullptr);
}

TEST_F(SponsorCardWorld, TheReviveVideoRunsOnTheCardAndAnEarlyCloseFailsIt) {
    hoop::Main::SetLives(0);
    world.LoseOn(3);
    ASSERT_TRUE(world.Tap("ReviveWatchButton"));
    ASSERT_EQ(card().showing(), SponsorCard::Kind::RewardedVideo);
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.Tap("SponsorQuit"));
    // Quitting the video ends the run and takes the offer away, so it can't be tried again on the
    // same loss.
    EXPECT_EQ(GameStats::state, hoop::State::Ended);
    EXPECT_FALSE(world.Tappable("ReviveWatchButton"));

    ASSERT_TRUE(world.Tap("RetryButton"));  // the retry's advert
    world.StepSeconds(SponsorCard::kInterstitialSeconds + 0.1f);
    ASSERT_TRUE(world.Tap("SponsorClose"));
    // A new run that is lost offers the video again, in spite of the one that failed before.
    world.LoseOn(2);
    ASSERT_TRUE(world.Tap("ReviveWatchButton"));
    world.StepSeconds(SponsorCard::kVideoSeconds + 0.1f);
    ASSERT_TRUE(world.Tap("SponsorClose"));
    EXPECT_EQ(GameStats::state, hoop::State::Starting) << "watched to the end: revived";
}

}  // namespace
