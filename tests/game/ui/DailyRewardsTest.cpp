/*
 * Plays the daily rewards calendar through a simulated menu and checks when it is offered, what a
 * claim pays and what it leaves on screen. The Calendar fixture gives each test its own
 * ScreenWorld, opened on the morning of 1 March 2027. From there a test alternates ReturnAt, which
 * moves the local clock and reopens the menu, with ClaimNow, which taps the claim button. The
 * calendar day, claim time and diamonds live in Main and outlast a reopening, so tests that loop
 * over cases reset them or compare differences.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/LocalClock.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "game/ui/ScreenWorld.h"
#include "ui/DailyRewards.h"

namespace {

using hoop::DailyRewards;
using hoop::DateTime;
using hoop::GameStats;
using hoop::LocalClock;
using hoop::Main;
using testing_support::ScreenWorld;

// The result is dereferenced without a test, so a caller must pass a date and time that exist.
DateTime At(int y, int m, int d, int h, int min) {
    return *DateTime::FromCivil(y, m, d, h, min, DateTime::Kind::Local);
}

// The calendar over the menu of a fresh install, with the local clock set by the test.
class Calendar : public testing::Test {
  protected:
    // The options are filled before the world is built because the first menu opens during the
    // set-up: a test can check the offer without calling ReturnAt.
    Calendar() {
        testing_support::WorldOptions options;
        options.dailyOffered = true;
        options.now = At(2027, 3, 1, 10, 0);
        world = std::make_unique<ScreenWorld>(options);
    }

    DailyRewards& daily() { return *world->scene.Find("Canvas")->GetComponentInChildren<DailyRewards>(true); }
    bool Offered() { return daily().panel->activeInHierarchy(); }
    // The menu opens again (after a run, or the next app start) at that local moment.
    void ReturnAt(const DateTime& moment) {
        // The clock is moved before ShowMenu, since the offer is decided as the menu opens. It
        // advances with the scene's time, so stepping the world moves it and the real time of the
        // test run plays no part.
        LocalClock::StartAt(moment, [this] { return world->scene.time().time(); });
        world->ui().menu->SetActive(false);
        world->ui().ShowMenu();
    }
    void ClaimNow() {
        // A failed assertion here returns from ClaimNow only; the calling test goes on and fails
        // at its own checks.
        ASSERT_TRUE(world->Tap("DailyClaim"));
        // Long enough for DailyRewards::isActive to clear, which happens shortly after the claim
        // and not with it.
        world->StepSeconds(0.2f);
    }
    // Days count from 1 and the cell arrays from 0, so day 1 is element 0.
    float CellAlpha(int day) { return daily().daysCanvasGroup[day - 1]->alpha(); }
    glm::vec4 CellColor(int day) { return daily().daysBg[day - 1]->color(); }

    std::unique_ptr<ScreenWorld> world;
};

TEST_F(Calendar, TheFirstLaunchOffersDayOneOverTheMenuWithItsCellPulsing) {
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(DailyRewards::isActive);
    world->TouchAt(world->CentreOf("PlayButton"));
    EXPECT_EQ(GameStats::state, hoop::State::Initial) << "the menu's buttons wait under the panel";
    // The pulse takes kPulseSeconds each way. Sampling two steps early catches the colour just
    // before its far end, and another kPulseSeconds later just before it is back, hence the 0.02
    // tolerance.
    world->StepSeconds(DailyRewards::kPulseSeconds - 2 * ScreenWorld::kDt);
    EXPECT_NEAR(CellColor(1).g, daily().currentColor.g, 0.02f);
    world->StepSeconds(DailyRewards::kPulseSeconds);
    EXPECT_NEAR(CellColor(1).g, daily().cellColor.g, 0.02f) << "and back, without end";
    EXPECT_EQ(CellColor(2), daily().cellColor);
    for (int day = 1; day <= DailyRewards::kDays; ++day) EXPECT_FLOAT_EQ(CellAlpha(day), 1.0f) << day;

    ASSERT_TRUE(world->Tap("DailyClaim"));
    EXPECT_EQ(Main::diamonds(), 50);
    EXPECT_EQ(Main::dailyRewardsDay(), 2);
    EXPECT_EQ(Main::dailyRewardsTimestamp().Date(), At(2027, 3, 1, 0, 0));
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(DailyRewards::isActive) << "until a moment after the claim";
    world->StepSeconds(0.15f);
    EXPECT_FALSE(DailyRewards::isActive);
    EXPECT_EQ(daily().diamondsLabel->text(), "50 <sprite=0>");
    // The same touch that did nothing under the panel now starts the run, which shows that the
    // claim gave the menu its input back.
    world->TouchAt(world->CentreOf("PlayButton"));
    EXPECT_EQ(GameStats::state, hoop::State::Starting);
}

// A claim's diamonds leave the claimed cell and end on the menu's count, then are gone.
TEST_F(Calendar, ClaimedDiamondsFlyFromTheCellToTheCountAndLeaveNothingBehind) {
    engine::Transform& layer = *daily().flightLayer;
    // Searches the layer again on each call, so a later call sees which diamonds are still there.
    auto flying = [&layer] {
        std::vector<engine::RectTransform*> gems;
        for (engine::Transform* child : layer.children())
            if (child->gameObject().name() == "Flying Diamond")
                gems.push_back(child->gameObject().GetComponent<engine::RectTransform>());
        return gems;
    };
    const glm::vec2 cell =
        daily().daysBg[0]->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    const glm::vec2 count =
        daily().diamondsLabel->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    ASSERT_TRUE(world->Tap("DailyClaim"));
    world->Step();
    // These pointers are used only while the diamonds are in flight; the final check searches the
    // layer again instead of touching them.
    const auto gems = flying();
    ASSERT_EQ(gems.size(), static_cast<std::size_t>(DailyRewards::kFlyingDiamonds));
    // The last diamond is measured for the start and the first for the landing, because they do
    // not all set off together: after one step the last has moved least.
    const float startDistance = glm::distance(gems.back()->ScreenRect().center(), count);
    EXPECT_LT(glm::distance(gems.back()->ScreenRect().center(), cell), glm::distance(cell, count) * 0.25f)
        << "they set off from the claimed day";
    world->StepSeconds(DailyRewards::kFlightSeconds * 0.9f);  // the first one all but landed
    const float left = glm::distance(gems.front()->ScreenRect().center(), count);
    EXPECT_LT(left, startDistance * 0.3f);
    // Brings the total to about 1.9 flight times, which leaves room for the diamonds that set off
    // later.
    world->StepSeconds(DailyRewards::kFlightSeconds);
    EXPECT_TRUE(flying().empty());
}

TEST_F(Calendar, OneClaimPerLocalCalendarDay) {
    struct Case {
        const char* what;
        DateTime claim;
        DateTime back;
        bool offered;
    };
    // What counts is the date, not the hours between: 10:00 to 23:59 is almost 14 hours and gives
    // no offer, while 23:59 to 00:01 is two minutes and does. The last row shows that an earlier
    // date also counts as a different day.
    const Case cases[] = {
        {"the same evening", At(2027, 3, 1, 10, 0), At(2027, 3, 1, 23, 59), false},
        {"just past midnight", At(2027, 3, 1, 23, 59), At(2027, 3, 2, 0, 1), true},
        {"23 hours later, the next day", At(2027, 3, 1, 1, 0), At(2027, 3, 2, 0, 0), true},
        {"a clock set back a day", At(2027, 3, 5, 9, 0), At(2027, 3, 4, 9, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one world, so each starts again at day 1 with no claim on record.
        // Diamonds are not reset, which is why the payment is measured as a difference.
        Main::SetDailyRewardsDay(1);
        Main::SetDailyRewardsTimestamp(DateTime::MinValue());
        ReturnAt(c.claim);
        ASSERT_TRUE(Offered());
        ClaimNow();
        ReturnAt(c.back);
        EXPECT_EQ(Offered(), c.offered);
        if (!c.offered) continue;
        const int before = Main::diamonds();
        ClaimNow();
        EXPECT_EQ(Main::diamonds() - before, 100) << "day 2";
    }
}

TEST_F(Calendar, AWeekAwayOffersTheNextDayWithTheClaimedOnesDimmedAndTicked) {
    ClaimNow();
    for (int day = 2; day <= 3; ++day) {
        ReturnAt(At(2027, 3, day, 9, 0));
        ClaimNow();
    }
    EXPECT_EQ(Main::diamonds(), 50 + 100 + 250);
    // Seven days after the third claim, the gap neither restarts the calendar nor uses up days:
    // day 4 is next and pays 500, for 900 in all.
    ReturnAt(At(2027, 3, 10, 9, 0));
    ASSERT_TRUE(Offered());
    for (int day = 1; day <= 7; ++day) {
        const bool claimed = day <= 3;
        EXPECT_FLOAT_EQ(CellAlpha(day), claimed ? DailyRewards::kClaimedAlpha : 1.0f) << day;
        EXPECT_EQ(daily().daysClaimed[static_cast<std::size_t>(day - 1)]->activeInHierarchy(), claimed)
            << day;
    }
    // Halfway through a pulse the colour is clearly away from its base, so a cell that still
    // pulses can be told from one at rest.
    world->StepSeconds(DailyRewards::kPulseSeconds * 0.5f);
    EXPECT_NE(CellColor(4), daily().cellColor) << "today's cell pulses";
    EXPECT_EQ(CellColor(3), daily().cellColor) << "a claimed day's pulse has stopped";
    ClaimNow();
    EXPECT_EQ(Main::diamonds(), 400 + 500);
}

TEST_F(Calendar, AfterTheSeventhClaimItIsNeverOfferedAgain) {
    for (int day = 1; day <= DailyRewards::kDays; ++day) {
        ReturnAt(At(2027, 4, day, 12, 0));
        ASSERT_TRUE(Offered()) << day;
        ClaimNow();
    }
    // The first four days pay 900 together, so the last three make up the other 3250.
    EXPECT_EQ(Main::diamonds(), 4150);
    EXPECT_EQ(Main::dailyRewardsDay(), 8);
    // Both dates are later than the last claim, so only the day count of 8 can hold the offer
    // back.
    for (const DateTime& later : {At(2027, 4, 8, 12, 0), At(2028, 1, 1, 0, 0)}) {
        ReturnAt(later);
        EXPECT_FALSE(Offered());
        EXPECT_FALSE(DailyRewards::isActive);
    }
    EXPECT_EQ(DailyRewards::Reward(8), 0);
    EXPECT_EQ(DailyRewards::Reward(0), 0);
}

TEST_F(Calendar, TamperedValuesReadAsTheirDefaults) {
    ClaimNow();
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetInt("DailyRewards-timestamp-check", 12345);
    // Still the date of the first claim, so an offer can only come from the claim time being
    // discarded.
    ReturnAt(At(2027, 3, 1, 12, 0));
    EXPECT_TRUE(Offered()) << "a claim time whose check fails counts as never claimed";
    ClaimNow();

    store.SetInt("DailyRewards-day", 5);  // the check still speaks for day 3
    // The claim just made would block another one today, so its time has to become unreadable too
    // before the damaged day can be tried.
    store.SetString("DailyRewards-timestamp", "yesterday");
    ReturnAt(At(2027, 3, 1, 13, 0));
    ASSERT_TRUE(Offered());
    const int before = Main::diamonds();
    ClaimNow();
    EXPECT_EQ(Main::diamonds() - before, 50) << "a day whose check fails starts the calendar again";
}

TEST_F(Calendar, ClosingLeavesTheDayToClaimWhenTheMenuOpensAgain) {
    ASSERT_TRUE(world->Tap("DailyClose"));
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(DailyRewards::isActive);
    EXPECT_EQ(Main::diamonds(), 0);
    ReturnAt(At(2027, 3, 1, 15, 0));
    EXPECT_TRUE(Offered());
    ClaimNow();
    EXPECT_EQ(Main::diamonds(), 50);
}

// The store's count can be anything a file held: a claim on the largest one keeps it there rather
// than wrapping round to a debt.
TEST_F(Calendar, AClaimOnTheLargestDiamondCountKeepsIt) {
    // Day 1 pays 50, so the first value would pass the limit by 40 and the second by the full 50;
    // both must end exactly on the limit.
    for (const std::int32_t held :
         {std::numeric_limits<std::int32_t>::max() - 10, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(held);
        Main::SetDailyRewardsDay(1);
        Main::SetDailyRewardsTimestamp(DateTime::MinValue());
        Main::SetDiamonds(held);
        ReturnAt(At(2027, 3, 1, 10, 0));
        ASSERT_TRUE(Offered());
        ClaimNow();
        EXPECT_EQ(Main::diamonds(), std::numeric_limits<std::int32_t>::max());
    }
}

}  // namespace
