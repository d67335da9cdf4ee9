#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/trace/TraceFile.h"
#include "support/TempDir.h"

namespace {

using Heard = std::vector<std::pair<std::string, std::string>>;

// A recording checks each frame's lines whether or not a file is written: the listener turns the
// trace on, hears the very lines the file gets (without the line break), and only while it is set.
TEST(TraceListener, HearsEveryLineAsTheFileHasItAndTurnsTracingOnWithoutAFile) {
    auto& trace = engine::Trace::Instance();
    Heard heard;
    EXPECT_FALSE(trace.enabled());
    trace.SetListener(
        [&](const std::string& event, const std::string& line) { heard.emplace_back(event, line); });
    EXPECT_TRUE(trace.enabled()) << "no file, but somebody listens";
    trace.Emit("alone", {{"n", 1}});
    testing_support::TempDir dir;
    {
        const engine::TraceFile file(dir.File("trace.jsonl"));
        trace.Emit("filed", {{"n", 2}});
    }
    trace.SetListener({});
    EXPECT_FALSE(trace.enabled());
    trace.Emit("unheard");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "alone");
    EXPECT_EQ(heard[1].first, "filed");
    EXPECT_EQ(heard[1].second + "\n", testing_support::ReadFile(dir.File("trace.jsonl")));
}

}  // namespace
