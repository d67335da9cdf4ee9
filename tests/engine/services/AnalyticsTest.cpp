/*
 * Logs events through Analytics and reads them back from both places they go: the trace, one JSON
 * object per line, and the events table of the SQLite preference store. Each test works in a
 * directory named after itself, and one settable time drives both clocks. Events are logged first
 * and read back last, since reading the trace closes it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Trace.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct StoredEvent {
    std::string name;
    double gameTime;
    json fields;
};

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hooprun-analytics-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left; old rows in the events table would upset
        // the counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(trace.Open((dir / "trace.jsonl").string()));
        ASSERT_TRUE(store.Open((dir / "prefs.sqlite").string()));
        // The lambdas read the member at each call, so setting it between events is enough to move
        // the time in both outputs.
        trace.SetClock([this] { return now; });
        analytics.SetClock([this] { return now; });
    }
    void TearDown() override {
        trace.Close();
        store.Close();
        fs::remove_all(dir);
    }

    std::vector<json> TraceLines() {
        trace.Close();
        std::vector<json> lines;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    std::vector<StoredEvent> StoredEvents() {
        // The rows are read through a separate connection, which sees only committed data, so the
        // store is saved first.
        EXPECT_TRUE(store.Save());
        std::vector<StoredEvent> events;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2((dir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT name, game_time, fields FROM events ORDER BY id", -1, &select,
                           nullptr);
        // If preparing failed, the statement is null and the list stays empty. SQLite's text
        // pointers last only until the next step, so each row is copied and parsed at once.
        while (select && sqlite3_step(select) == SQLITE_ROW)
            events.push_back({reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                              sqlite3_column_double(select, 1),
                              json::parse(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)))});
        sqlite3_finalize(select);
        sqlite3_close(db);
        return events;
    }

    fs::path dir;
    double now = 0;
    engine::Trace trace;
    engine::PreferenceStore store;
    engine::Analytics analytics{store, trace};
};

TEST_F(AnalyticsTest, EventsGoToTheTraceAndTheEventsTable) {
    analytics.Start();
    now = 12.5;
    analytics.LogEvent("level_end", {{"level", "3"}, {"complete", true}});

    const auto lines = TraceLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ev"], "session_start");
    // Equality covers the whole object, so an extra key fails too. In the trace the fields sit
    // beside t and ev; in the table they have a column of their own.
    EXPECT_EQ(lines[1], (json{{"t", 12.5}, {"ev", "level_end"}, {"level", "3"}, {"complete", true}}));

    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "session_start");
    EXPECT_EQ(events[0].gameTime, 0.0);
    EXPECT_EQ(events[1].name, "level_end");
    EXPECT_EQ(events[1].gameTime, 12.5);
    EXPECT_EQ(events[1].fields, (json{{"level", "3"}, {"complete", true}}));
}

TEST_F(AnalyticsTest, NothingIsLoggedBeforeStartAndStartCountsOnce) {
    // Dropped, not held back for later: after Start the outputs hold only session_start and late.
    analytics.LogEvent("early");
    EXPECT_FALSE(analytics.started());
    analytics.Start();
    analytics.Start();
    analytics.LogEvent("late");

    const auto lines = TraceLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ev"], "session_start");
    EXPECT_EQ(lines[1], (json{{"t", 0.0}, {"ev", "late"}}));
    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 2u);
    // An event logged without fields is stored as an empty object, not as null.
    EXPECT_EQ(events[1].fields, json::object());
}

}  // namespace
