/*
 * Exercises the purchase of lives and of advert removal, from the request through the sandbox
 * store's card to the stored count, the labels and the banner. A request only opens the card, and
 * the grant comes when the card's buy button is tapped, so most tests check the state on both
 * sides of that answer. The rest hand results straight to InApp, which lets them use identifiers
 * and counts that the buttons do not produce here. InApp, the card and the services are reached
 * through singletons or statics, so a world has to exist before a test touches them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/canvas/UIText.h"
#include "game/ui/ScreenWorld.h"
#include "ui/EndGameUI.h"
#include "ui/InApp.h"
#include "ui/LivesBar.h"
#include "ui/ReviveButton.h"

namespace {

using hoop::InApp;
using hoop::Main;
using hoop::PublisherServices;
using hoop::SponsorCard;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// The desktop services with the sandbox store's card, as a person buys.
class Purchases : public testing::Test {
  protected:
    // Static because it runs in the fixture's initialiser list, where the world it configures does
    // not exist yet.
    static WorldOptions Desktop() {
        WorldOptions options;
        options.provider = "desktop";
        return options;
    }
    // The world is built before the body runs, so the card's Instance is there to be attached.
    Purchases() : world(Desktop()) { SponsorCard::Instance->Attach(); }

    hoop::LivesBar& livesPanel() { return *InApp::Instance->livesBar; }
    hoop::ReviveButton& reviveOffer() { return *InApp::Instance->reviveButton; }
    bool StoreAsks() { return SponsorCard::Instance->showing() == SponsorCard::Kind::Purchase; }

    ScreenWorld world;
};

TEST_F(Purchases, EachCompletedLivesPurchaseAddsTenAndRefreshesBothDisplays) {
    ASSERT_NE(InApp::Instance, nullptr);
    ASSERT_TRUE(world.Tap("LivesButton"));
    // Lives start at zero, so the first pass goes from 0 to 10 and the second from 10 to 20. The
    // second pass shows that a purchase adds to the count and does not set it.
    for (const int expected : {10, 20}) {
        ASSERT_TRUE(world.Tap("LivesBuy"));
        ASSERT_TRUE(StoreAsks());
        EXPECT_TRUE(SponsorCard::Instance->view.livesPicture->activeInHierarchy());
        EXPECT_EQ(Main::lives(), expected - 10) << "nothing is granted before the store answers";
        ASSERT_TRUE(world.Tap("SponsorBuy"));
        EXPECT_EQ(Main::lives(), expected);
        EXPECT_EQ(livesPanel().livesCount->text(), std::to_string(expected));
        EXPECT_EQ(reviveOffer().livesCount->text(), std::to_string(expected));
        EXPECT_FALSE(reviveOffer().buyButton->activeSelf()) << "with lives the offer no longer buys";
        world.Step();
    }
}

TEST_F(Purchases, AFailedCancelledOrUnknownPurchaseChangesNothing) {
    ASSERT_TRUE(world.Tap("LivesButton"));
    ASSERT_TRUE(world.Tap("LivesBuy"));
    ASSERT_TRUE(world.Tap("SponsorCancel"));
    InApp& inApp = *InApp::Instance;
    inApp.OnPurchaseFailure(Main::buylifes, hoop::PurchaseFailureReason::StoreUnavailable);
    inApp.OnPurchaseFailure(Main::noads, hoop::PurchaseFailureReason::Unknown);
    // Product identifiers are compared exactly.
    for (const std::string& unknown :
         {Main::applicationId + ".BuyLifes", std::string("buylifes"), Main::buylifes + " ", std::string()})
        inApp.OnPurchaseComplete(unknown);
    EXPECT_EQ(Main::lives(), 0);
    EXPECT_EQ(livesPanel().livesCount->text(), "0");
    EXPECT_FALSE(PublisherServices::Provider().premium());
    EXPECT_TRUE(PublisherServices::Provider().bannerShown());
    EXPECT_EQ(SponsorCard::Instance->showing(), SponsorCard::Kind::None) << "a failure shows nothing";
}

TEST_F(Purchases, RemovingAdvertsHidesTheBannerAndTheServicesRefuseLaterOnes) {
    ASSERT_TRUE(PublisherServices::Provider().bannerShown()) << "the menu asked for the banner";
    // Requests the purchase directly, so this test does not depend on where the menu puts its
    // button.
    InApp::Instance->BuyNoAds();
    ASSERT_TRUE(StoreAsks());
    const SponsorCard::View& card = SponsorCard::Instance->view;
    EXPECT_TRUE(card.noAdsPicture->activeInHierarchy()) << "the store's card shows what it sells";
    EXPECT_FALSE(card.livesPicture->activeInHierarchy());
    EXPECT_FALSE(card.sponsored->activeInHierarchy()) << "a purchase is not an advert";
    ASSERT_TRUE(world.Tap("SponsorBuy"));
    EXPECT_FALSE(PublisherServices::Provider().bannerShown());
    EXPECT_TRUE(PublisherServices::Provider().premium());
    // Asks again after the purchase: the banner must stay away because the services refuse it, not
    // merely because it was hidden once.
    PublisherServices::ShowBanner();
    EXPECT_FALSE(PublisherServices::Provider().bannerShown());
    EXPECT_FALSE(PublisherServices::IsInterstitialAvailable());
    EXPECT_EQ(Main::lives(), 0);
}

TEST_F(Purchases, TheServicesNeverCallADestroyedDelegate) {
    InApp::Instance->BuyLives();
    ASSERT_TRUE(StoreAsks());
    // Destroyed while the card still waits for an answer; the step comes before Instance is read
    // as null.
    world.scene.Destroy(&InApp::Instance->gameObject());
    world.Step();
    EXPECT_EQ(InApp::Instance, nullptr);
    ASSERT_TRUE(world.Tap("SponsorBuy")) << "the answer comes after the delegate has gone";
    EXPECT_EQ(Main::lives(), 0);
    // The first purchase lost its delegate halfway; this one starts with none at all.
    PublisherServices::Purchase(Main::buylifes);
    ASSERT_TRUE(world.Tap("SponsorBuy"));
    EXPECT_EQ(Main::lives(), 0);
}

// Stored counts at either end of their range: a purchase keeps the largest, and a count below zero
// holds no life to revive with.
TEST_F(Purchases, LivesAtTheEndsOfTheirRangeNeitherWrapNorPayARevive) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    InApp& inApp = *InApp::Instance;
    // Ten more than kMost - 3 would pass the limit by seven, and kMost has no room left, so both
    // must end at kMost.
    for (const std::int32_t held : {kMost - 3, kMost}) {
        Main::SetLives(held);
        inApp.OnPurchaseComplete(Main::buylifes);
        EXPECT_EQ(Main::lives(), kMost) << held;
    }
    // One less than this value would wrap round to the largest count, so the revive has to ask for
    // more than zero lives, not just for a count other than zero.
    Main::SetLives(std::numeric_limits<std::int32_t>::min());
    reviveOffer().ReviveBuy();
    EXPECT_EQ(Main::lives(), std::numeric_limits<std::int32_t>::min()) << "nothing spent, nothing wrapped";
}

}  // namespace
