#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "HooprunProcess.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessRun;
using testing_support::ReadFile;
using testing_support::RunHooprun;
using testing_support::Said;
using testing_support::TempDir;

// Every line of a trace or recording parses as JSON.
bool EveryLineParses(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (nlohmann::json::parse(line, nullptr, false).is_discarded()) return false;
    return !text.empty();
}

// A name, an argument or a stored text may hold bytes that are not UTF-8: the run plays on, its
// trace and recording are written with replacement characters, and the recording plays back.
TEST(UnusualText, BytesThatAreNotUtf8NeitherStopARunNorSpoilItsRecording) {
    const std::string bad = "A\xff\xfe";
    const struct {
        const char* name;
        std::string args;
        std::string folder;
        bool storedText;  // the store holds the bytes before the run
    } cases[] = {
        {"a cohort", "--cohort '" + bad + "'", "data", false},
        {"a tuning", "--dev --tune 'Fog colour=#FF" + bad + "'", "data", false},
        {"a data folder's name", "", "data " + bad, false},
        {"a stored text", "", "data", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string data = dir.File(c.folder);
        if (c.storedText) {
            engine::PreferenceStore store;
            ASSERT_TRUE(store.Open(data + "/prefs.sqlite"));
            store.SetString("playerName", bad);
            ASSERT_TRUE(store.Save());
        }
        const std::string recording = dir.File("run.jsonl");
        const ProcessRun run =
            RunHooprun("--headless --frames 30 --seed 3 " + c.args + " --data-dir '" + data + "' --trace " +
                           dir.File("trace.jsonl") + " --record " + recording,
                       dir);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(nlohmann::json::parse(run.out, nullptr, false).is_discarded()) << run.out;
        EXPECT_TRUE(EveryLineParses(ReadFile(dir.File("trace.jsonl"))));
        EXPECT_TRUE(EveryLineParses(ReadFile(recording)));
        const std::string replaced = "A\xef\xbf\xbd\xef\xbf\xbd";  // two U+FFFD
        EXPECT_NE((run.out + ReadFile(dir.File("trace.jsonl"))).find(replaced), std::string::npos);
        const ProcessRun replay = RunHooprun("--headless --replay " + recording, dir);
        EXPECT_EQ(replay.status, 0) << replay.err;
    }
    // A person's window records itself on every start.
    TempDir dir;
    engine::PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.File("data/prefs.sqlite")));
    store.SetString("playerName", bad);
    ASSERT_TRUE(store.Save());
    store.Close();
    const ProcessRun window = RunHooprun("--frames 5 --seed 3 --data-dir " + dir.File("data"), dir,
                                         "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ");
    EXPECT_EQ(window.status, 0) << window.err;
}

// An argument is quoted escaped and cut: whatever was typed, the error is one short line that
// no control character, wrong byte or reordering mark can break, hide or turn around.
TEST(UnusualText, AnErrorQuotesItsArgumentOnOneShortLine) {
    TempDir dir;
    const struct {
        const char* name;
        std::string value;
        const char* shows;
    } cases[] = {
        {"a line break", "1\n2", "'1\\n2'"},
        {"an escape sequence", "\x1b[31m", "'\\x1b[31m'"},
        {"a byte that is not UTF-8", "4\xff", "'4\\xff'"},
        {"a right-to-left override",
         "7\xe2\x80\xae"
         "9",
         "'7\\u202e9'"},
        {"a hundred thousand digits", std::string(100'000, '9'), "more bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun run = RunHooprun("--headless --frames '" + c.value + "'", dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_LT(run.err.size(), 800u);
        EXPECT_NE(run.err.find(c.shows), std::string::npos) << run.err;
    }
}

}  // namespace
