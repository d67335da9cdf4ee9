/*
 * Follows a TraceFile through its life: opening turns the shared Trace on, leaving the scope turns
 * it off and completes the file. The tests emit through Trace::Instance and then read the file or
 * the write error. Since that instance is shared, a TraceFile must be gone before enabled is
 * expected to be false.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/trace/TraceFile.h"
#include "support/TempDir.h"

namespace {

TEST(TraceFile, ClosesTheTraceOnEveryWayOutSoTheFileIsComplete) {
    testing_support::TempDir dir;
    const std::string path = dir.File("trace.jsonl");
    // The object lives inside the block that throws, so unwinding runs its destructor before the
    // checks below.
    EXPECT_THROW(
        {
            const engine::TraceFile trace(path);
            EXPECT_TRUE(trace.opened());
            engine::Trace::Instance().Emit("ping", {{"n", 1}});
            throw std::runtime_error("a failed run");
        },
        std::runtime_error);
    EXPECT_FALSE(engine::Trace::Instance().enabled());
    EXPECT_NE(testing_support::ReadFile(path).find("\"ping\""), std::string::npos);
}

TEST(TraceFile, AnEmptyPathOrAnUnwritableOneLeavesTracingOff) {
    testing_support::TempDir dir;
    for (const std::string& path : {std::string(), dir.File("missing/folder/trace.jsonl")}) {
        const engine::TraceFile trace(path);
        EXPECT_FALSE(trace.opened()) << path;
        EXPECT_FALSE(engine::Trace::Instance().enabled()) << path;
    }
}

// Stored names and arguments may hold any bytes: the trace line is written with replacement
// characters and still parses, rather than the run ending on them.
TEST(TraceFile, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    testing_support::TempDir dir;
    const std::string path = dir.File("trace.jsonl");
    {
        const engine::TraceFile trace(path);
        EXPECT_NO_THROW(
            engine::Trace::Instance().Emit("app_start", {{"cohort", "A\xff\xfe"}, {"name", "ok"}}));
    }
    // Parsing the whole file as one value works because a single event was emitted; a second line
    // would make it fail.
    const auto line = nlohmann::json::parse(testing_support::ReadFile(path));
    EXPECT_EQ(line["cohort"], "A\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(line["name"], "ok");
}

TEST(TraceFile, AFullDiskIsKeptAsTheReasonTheTraceIsIncomplete) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    {
        const engine::TraceFile trace("/dev/full");
        ASSERT_TRUE(trace.opened()) << "a full disk takes the open";
        engine::Trace::Instance().Emit("ping");
        // The error is read right after the emit, so the failed write has to be noticed by then
        // and not only at closing.
        EXPECT_NE(engine::Trace::Instance().writeError(), "");
    }
    testing_support::TempDir dir;
    const engine::TraceFile next(dir.File("trace.jsonl"));
    engine::Trace::Instance().Emit("ping");
    EXPECT_EQ(engine::Trace::Instance().writeError(), "") << "a new file starts with a clean slate";
}

}  // namespace
