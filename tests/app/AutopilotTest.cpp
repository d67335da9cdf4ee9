#include <gtest/gtest.h>

#include "app/Session.h"
#include "core/GameStats.h"
#include "core/TESTING.h"
#include "engine/storage/PreferenceStore.h"
#include "services/PublisherServices.h"

namespace {

// Plays one attempt at `level` headless and says whether it was won.
bool PlayOneLevel(int level, std::uint64_t seed, const std::string& mode) {
    engine::PreferenceStore::Instance().ResetInMemory();
    hoop::GameStats::ResetToStart();
    hoop::TESTING::ResetSwitches();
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

TEST(Autopilot, TheSmartBotWinsMostFirstLevelsAndTheRandomOneDoesNot) {
    int smartWins = 0;
    int randomWins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        smartWins += PlayOneLevel(1, seed, "smart");
        randomWins += PlayOneLevel(1, seed, "random");
    }
    EXPECT_GE(smartWins, 9);
    EXPECT_LE(randomWins, 2) << "a careless snake loses its balls in at least four levels of five";
}

}  // namespace
