/*
 * Sends balls into a ring boss until the boss bar is full, then reads the trace back to check that
 * each hit was recorded. Three levels run in turn in one scene and share one bar and one trace
 * file, which is read only after the inner block has closed it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/trace/TraceFile.h"
#include "level/RingBossFunnelWorld.h"
#include "level/RingsBoss.h"
#include "support/TempDir.h"
#include "ui/BossBar.h"

namespace {

using hoop::GameStats;
using testing_support::RingBossFunnel;

TEST_F(RingBossFunnel, EachBossHitMovesTheBossBarAndIsTraced) {
    testing_support::TempDir dir;
    {  // the trace file is complete once its guard closes it
        engine::TraceFile trace(dir.File("trace.jsonl"));
        ASSERT_TRUE(trace.opened());
        auto* bar = scene.CreateObject("Boss Bar")->AddComponent<hoop::BossBar>();
        hoop::RunContext::Of(scene).Install({}, nullptr, nullptr, bar);
        struct Case {
            int level;
            int max;
        };
        for (const Case c : {Case{9, 2}, Case{10, 3}, Case{45, 10}}) {
            SCOPED_TRACE(testing::Message() << "level " << c.level);
            // Set before the bar is shown and the boss spawned, because the expected number of
            // hits depends on the level.
            GameStats::level = c.level;
            bar->Show();
            auto* boss = SpawnRing<hoop::RingsBoss>("RingBoss");
            Step();
            for (int i = 0; i < c.max; ++i) {
                // Checked ahead of each ball, so the bar can't finish early: at level 10 it is
                // still open after two hits and done after the third.
                EXPECT_FALSE(bar->isDone());
                BallIn(*boss);
            }
            EXPECT_EQ(bar->currentAmount, c.max);
            EXPECT_EQ(bar->maxAmount, c.max);
            EXPECT_TRUE(bar->isDone());
            EXPECT_EQ(boss->hits(), c.max);
            EXPECT_FALSE(boss->inParticles->IsPlaying()) << "a boss hit plays no in-effect";
            scene.Destroy(&boss->gameObject());
            Step();
        }
    }

    std::vector<std::pair<int, int>> hits;
    std::istringstream lines(testing_support::ReadFile(dir.File("trace.jsonl")));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        // Keeps only the boss hits, in the order they were written, whatever else the trace holds.
        if (event["ev"] == "boss_hit")
            hits.emplace_back(event["current"].get<int>(), event["max"].get<int>());
    }
    std::vector<std::pair<int, int>> expected;
    // Gives (1,2), (2,2), (1,3) and so on up to (10,10), 15 pairs in all, so the count must start
    // again at 1 for each boss.
    for (int max : {2, 3, 10})
        for (int current = 1; current <= max; ++current) expected.emplace_back(current, max);
    EXPECT_EQ(hits, expected);
}

}  // namespace
