/*
 * Runs the autopilot through whole attempts and checks what it did, then feeds the attempt counter
 * scripted game states. The first test plays a session into a trace file and counts matching
 * events among the parsed lines. The second builds no session: it sets GameStats by hand and lets
 * RunDriver::Watch look after each change. Both work on process-wide state, so each resets what it
 * relies on before it starts.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/RunDriver.h"
#include "app/Session.h"
#include "core/GameStats.h"
#include "core/Main.h"
#include "core/TESTING.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/TraceFile.h"
#include "services/PublisherServices.h"
#include "support/TempDir.h"

namespace {

// Two headless attempts by the careless bot with the desktop services, as `--services desktop`
// runs it on a fresh install; the trace's events come back.
std::vector<nlohmann::json> CarelessDesktopAttempts() {
    // These outlive a single test, so they are cleared before the session is built. Lives,
    // diamonds or a claimed reward left over from another test would change the counts.
    engine::PreferenceStore::Instance().ResetInMemory();
    engine::ServiceStore().ResetInMemory();
    hoop::GameStats::ResetToStart();
    hoop::TESTING::ResetSwitches();
    hoop::PublisherServices::UseProvider("desktop");
    testing_support::TempDir dir;
    const std::string path = dir.File("trace.jsonl");
    {
        // Declared before the session and so destroyed after it, which lets the session trace
        // right up to its own end. The block closes both before the file is read back.
        const engine::TraceFile traceFile(path);
        EXPECT_TRUE(traceFile.opened());
        app::Options options;
        options.headless = true;
        options.autopilot = "random";
        options.levels = 2;
        // A fixed moment keeps the daily reward independent of the machine's clock.
        options.now = hoop::DateTime::FromCivil(2027, 3, 1, 10, 0, hoop::DateTime::Kind::Local);
        app::Session session(options, 2);
        // At most 60 * 300 = 18000 frames, or 300 seconds of game time. A bot that gets stuck
        // fails the check below instead of hanging the test.
        for (int frame = 0; frame < 60 * 300 && !session.done(); ++frame) session.Frame(1.0f / 60);
        EXPECT_TRUE(session.done());
    }
    hoop::PublisherServices::UseProvider("offline");
    std::vector<nlohmann::json> events;
    std::istringstream lines(testing_support::ReadFile(path));
    // A line that is not JSON makes parse throw, which fails the test that asked for the events.
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

// How many events of that name carry the given fields.
int Count(const std::vector<nlohmann::json>& events, const std::string& name, const nlohmann::json& fields) {
    int n = 0;
    for (const auto& event : events) {
        bool match = event["ev"] == name;
        // An empty object leaves the name alone to decide. A field the event lacks reads as null,
        // so it spoils the match without throwing.
        for (const auto& [key, value] : fields.items())
            match = match && event.value(key, nlohmann::json()) == value;
        n += match;
    }
    return n;
}

TEST(RunDriver, TheBotClaimsTheRewardLooksAtTheSettingsOnceAndBuysLivesForARevive) {
    using nlohmann::json;
    const auto events = CarelessDesktopAttempts();
    EXPECT_EQ(Count(events, "daily_claim", json::object({{"day", 1}, {"diamonds", 50}})), 1);
    EXPECT_EQ(Count(events, "screen", json::object({{"name", "settings"}})), 1) << "once a run of the game";
    EXPECT_EQ(Count(events, "setting", json::object()), 0) << "it looks and changes nothing";
    EXPECT_EQ(Count(events, "purchase", json::object({{"product", hoop::Main::buylifes}, {"ok", true}})), 1)
        << "the careless bot loses with no lives and buys them when the revive is offered";
    EXPECT_EQ(Count(events, "purchase", json::object()), 1) << "once, and nothing else";
    const int revives = Count(events, "revive", json::object());
    EXPECT_GE(revives, 1);
    // Two revives, for example, would leave 8 lives. The session is already gone here, but lives
    // and diamonds have to be read before the reset below.
    EXPECT_EQ(hoop::Main::lives(), 10 - revives) << "each revive after the purchase spends a life";
    EXPECT_EQ(hoop::Main::diamonds(), 50);
    engine::PreferenceStore::Instance().ResetInMemory();
}

// Counting goes by what the game did, not by what the bot meant to do: a replay watches the same
// states without the bot's hands, and a person's run is counted too.
TEST(RunDriver, CountsAttemptsByTheGamesStatesWithRevivesAndSkips) {
    using hoop::State;
    struct Step {
        State state;
        bool revived;  // GameStats::revived, which the controller's Revive sets and a reset clears
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Totals after the last step. Each case ends with its attempts decided, so wins and losses
        // add up to attempts.
        int attempts, wins, losses;
    };
    const std::vector<Case> cases = {
        {"a loss, then a retry that wins",
         {{State::Starting, false},
          {State::Playing, false},
          {State::Ended, false},
          {State::Initial, false},
          {State::Starting, false},
          {State::Won, false}},
         2,
         1,
         1},
        {"a revive goes on with the lost attempt",
         {{State::Starting, false}, {State::Ended, false}, {State::Starting, true}, {State::Ended, true}},
         1,
         0,
         1},
        {"a revive, then the level won",
         {{State::Starting, false}, {State::Ended, false}, {State::Starting, true}, {State::Won, true}},
         1,
         1,
         0},
        {"the skip offer's video wins the lost level",
         {{State::Starting, false}, {State::Playing, false}, {State::Ended, false}, {State::Won, false}},
         1,
         1,
         0},
        {"after the skip, the next level is an attempt of its own",
         {{State::Starting, false},
          {State::Ended, false},
          {State::Won, false},
          {State::Starting, false},
          {State::Ended, false}},
         2,
         1,
         1},
    };
    for (bool taps : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (taps ? ", the bot's run" : ", watched"));
            hoop::GameStats::ResetToStart();
            engine::Scene scene;
            app::RunDriver driver({0, std::nullopt, false, taps});
            // The driver gets a look at the freshly reset game before the first step.
            driver.Watch(scene);
            for (const Step& step : c.steps) {
                hoop::GameStats::state = step.state;
                // Both values are in place before Watch looks, because only together do they tell
                // a revive from a retry: Starting with revived set goes on with the lost attempt,
                // while Starting without it after a loss is a second attempt.
                hoop::GameStats::revived = step.revived;
                driver.Watch(scene);
            }
            // A loss can still be taken back. The skip case passes through Ended and then reaches
            // Won with no Starting between, and its totals must be 1 attempt, 1 win and 0 losses.
            EXPECT_EQ(driver.attempts(), c.attempts);
            EXPECT_EQ(driver.wins(), c.wins);
            EXPECT_EQ(driver.losses(), c.losses);
        }
    }
    hoop::GameStats::ResetToStart();
}

}  // namespace
