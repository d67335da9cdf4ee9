#include <gtest/gtest.h>

#include <string>

#include "app/FrameTimes.h"
#include "app/Session.h"
#include "services/PublisherServices.h"
#include "support/RunWorld.h"

namespace {

// Plays one attempt at `level` headless and says whether it was won.
bool PlayOneLevel(int level, std::uint64_t seed, const std::string& mode) {
    testing_support::RunWorld::ResetRunGlobals();
    hoop::PublisherServices::UseProvider("offline");
    app::Options options;
    options.headless = true;
    options.autopilot = mode;
    options.levels = 1;
    options.startLevel = level;
    app::Session session(options, seed);
    for (int frame = 0; frame < 60 * 240 && !session.done(); ++frame) session.Frame(1.0f / 60);
    const app::RunSummary summary = session.Summary(0);
    EXPECT_EQ(summary.attempts, 1);
    EXPECT_EQ(summary.wins + summary.losses, 1) << "every attempt ends, won or lost";
    return summary.wins == 1;
}

// Ten seeded first levels in two groups of five, so that ctest can run them side by side; the
// smart bot must win at least four of each (eight of ten overall).
class SmartBotGroup : public testing::TestWithParam<std::uint64_t> {};

TEST_P(SmartBotGroup, WinsMostFirstLevels) {
    const std::uint64_t first = GetParam();
    int wins = 0;
    for (std::uint64_t seed = first; seed < first + 5; ++seed) wins += PlayOneLevel(1, seed, "smart");
    EXPECT_GE(wins, 4) << "seeds " << first << " to " << first + 4;
}

INSTANTIATE_TEST_SUITE_P(Autopilot, SmartBotGroup, testing::Values(1u, 6u),
                         [](const testing::TestParamInfo<std::uint64_t>& seeds) {
                             return "Seeds" + std::to_string(seeds.param) + "To" +
                                    std::to_string(seeds.param + 4);
                         });

// Careless steering loses most levels: over many seeds the random bot wins about one level in ten,
// so five seeded first levels allow it one win at most.
TEST(Autopilot, TheRandomBotLosesMostFirstLevels) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) wins += PlayOneLevel(1, seed, "random");
    EXPECT_LE(wins, 1) << "a careless snake loses its balls";
}

// A player who presses Play and looks away, in a window whose frames come as unevenly as they do
// under load: before, a ball now and then stepped over the launch and rode up the air for ever,
// and its platform never ended (seeds 1, 2, 4 and 5 among these).
TEST(Autopilot, TheIdleBotEndsEveryAttemptAtAWindowsUnevenFrameTimes) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        testing_support::RunWorld::ResetRunGlobals();
        hoop::PublisherServices::UseProvider("offline");
        app::Options options;
        options.headless = true;
        options.autopilot = "idle";
        options.levels = 2;
        app::Session session(options, seed);
        app::FrameTimes frames(true, seed);
        bool touched = false;
        for (int frame = 0; frame < 60 * 600 && !session.done(); ++frame) {
            session.Frame(frames.Next());
            touched = touched || session.scene().input().fingerDown();
        }
        const app::RunSummary summary = session.Summary(0);
        EXPECT_EQ(summary.attempts, 2);
        EXPECT_EQ(summary.wins + summary.losses, 2) << "every attempt ends, won or lost";
        EXPECT_FALSE(touched) << "the idle bot only presses the screens' buttons";
    }
}

}  // namespace
