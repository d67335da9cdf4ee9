#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "HooprunProcess.h"
#include "support/TempDir.h"

namespace {

// 64-bit FNV-1a: small, fixed, and the same on every machine.
std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// One seeded headless level, played by the smart bot, must leave exactly this trace. The first
// line (app_start) is left out because it carries the version number, which is not behaviour.
//
// When a change alters the game on purpose, run
//     build/app/hooprun --headless --autopilot --seed 1 --levels 1 --data-dir /tmp/d --trace /tmp/t.jsonl
// put the value this test prints into kPinnedTrace in the same change, and say in a comment line
// beside it why the game plays differently now. A change that was not meant to alter play must
// leave the value alone: a failure here is a change of behaviour to explain, not to re-pin.
// The menu now offers the first day's reward, which the bot claims, and the bot looks at the
// settings once before it plays; the screens write `screen` events as they open.
// The bot also visits the skins screen once before its first run, so the level starts later.
// A ball is now judged where it comes down on a ring (by its distance from the disc's centre),
// rings carry spikes beside their holes, and the last boss ball counts before the boss platform
// is decided.
// The trace now carries the run's recording (the finger, the taps, the per-frame checks), so that
// a trace can be played back; the game plays as before.
// Re-pinned when particles stopped drawing from the shared generator (the platforms after the first
// effect are laid out from other draws), balls met box floors through the sphere-box test and a
// chain's balls became kinematic, placed at their rolling height; the bot's wins, scores and balls
// into the boss ring over many seeded levels stayed within noise.
// Re-pinned when the physics step went from four sub-steps to two (fast balls are swept instead),
// which moves balls by fractions of a millimetre; wins, scores and balls into the boss ring over
// 20 seeds of levels 1, 10 and 30 stayed within noise.
// Re-pinned when the camera began to follow the snake part of the way sideways: the steering
// reads the finger from the camera's x, so the bot's finger lies elsewhere on screen for the same
// steering; wins, scores and balls into the boss ring over 20 seeds of levels 1, 5, 10 and 30
// stayed the same for both bots.
// Re-pinned when the camera's side follow went from 0.6 to 0.65 of the snake's sideways place.
constexpr const char* kPinnedTrace = "51d140ae5ee2ddcf";

TEST(Determinism, TheSeededFirstLevelLeavesThePinnedTrace) {
    testing_support::TempDir dir;
    const std::string trace = dir.File("trace.jsonl");
    const testing_support::ProcessRun run = testing_support::RunHooprun(
        "--headless --autopilot --seed 1 --levels 1 --data-dir " + dir.File("data") + " --trace " + trace,
        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = testing_support::ReadFile(trace);
    const std::size_t firstLineEnd = text.find('\n');
    ASSERT_NE(firstLineEnd, std::string::npos);
    ASSERT_NE(text.find("\"ev\":\"app_start\""), std::string::npos);
    ASSERT_LT(text.find("\"ev\":\"app_start\""), firstLineEnd) << "the trace opens with app_start";
    EXPECT_EQ(Hex(Fnv1a(text.substr(firstLineEnd + 1))), kPinnedTrace);
}

}  // namespace
