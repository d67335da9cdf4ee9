/*
 * Checks that a TraceFile turns the shared Trace on for its own lifetime, and leaves it off when
 * its path can't be opened.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/trace/TraceFile.h"
#include "support/TempDir.h"

namespace {

TEST(TraceFile, ClosesTheTraceOnEveryWayOutSoTheFileIsComplete) {
    testing_support::TempDir dir;
    const std::string path = dir.File("trace.jsonl");
    // Unwinding destroys the TraceFile before EXPECT_THROW returns, so the file can be read right
    // after.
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
    // The second path lies in folders that were not created, so opening it fails.
    for (const std::string& path : {std::string(), dir.File("missing/folder/trace.jsonl")}) {
        const engine::TraceFile trace(path);
        EXPECT_FALSE(trace.opened()) << path;
        EXPECT_FALSE(engine::Trace::Instance().enabled()) << path;
    }
}

}  // namespace
