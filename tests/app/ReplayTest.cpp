#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HooprunProcess.h"
#include "app/Recording.h"
#include "app/RunDriver.h"
#include "app/Runs.h"
#include "app/Session.h"
#include "app/WindowedReplay.h"
#include "core/GameStats.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "services/PublisherServices.h"
#include "support/RunWorld.h"
#include "support/TempDir.h"
#include "ui/UI.h"

namespace {

using testing_support::ProcessRun;
using testing_support::ReadFile;
using testing_support::RunHooprun;
using testing_support::TempDir;
using testing_support::WriteFile;

// The newline is dropped and a closing one adds no empty line: "a\nb\n" gives two lines. A last
// line without a newline is still returned.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Parsing does not throw here: text that is not JSON gives a discarded value, which is no object,
// so it counts as a line without an event.
std::string Event(const std::string& line) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    return j.is_object() && j.contains("ev") ? j["ev"].get<std::string>() : "";
}

// The lines of a trace without the one that marks a played back run.
std::string WithoutPlaybackMark(const std::string& text) {
    // The kept lines are copied as they stand, not written anew from JSON, so a comparison of two
    // results is still one of bytes.
    std::string kept;
    for (const std::string& line : Lines(text))
        if (Event(line) != "playback") kept += line + "\n";
    return kept;
}

// The summary line without the wall time, which no two runs share.
nlohmann::json Summary(const ProcessRun& run) {
    const auto lines = Lines(run.out);
    // Takes the first line that is a JSON object with "frames" and passes over other output.
    for (const std::string& line : lines) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("frames")) {
            j.erase("wall_seconds");
            j.erase("store");  // a replay plays on a copy of the recorded store, in memory
            return j;
        }
    }
    // Two missing summaries would compare equal, so the tests assert the exit statuses before they
    // compare.
    return nullptr;
}

class Replay : public testing::Test {
  protected:
    // Runs in one test share the "data" folder, so a later run finds the store an earlier one
    // left. A replay does not depend on it, since it plays on the recorded store.
    ProcessRun Run(const std::string& args) {
        return RunHooprun(args + " --data-dir " + dir.File("data"), dir);
    }

    TempDir dir;
};

TEST_F(Replay, ABotRunPlayedBackEndsTheSameWithTheSameTrace) {
    const ProcessRun original = Run("--headless --autopilot --seed 5 --levels 2 --record " +
                                    dir.File("run.jsonl") + " --trace " + dir.File("original.jsonl"));
    ASSERT_EQ(original.status, 0) << original.err;
    const ProcessRun replay =
        Run("--headless --replay " + dir.File("run.jsonl") + " --trace " + dir.File("replay.jsonl"));
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(Summary(replay), Summary(original));
    // Two levels were asked for, so the equal summaries are those of a run that really played.
    EXPECT_EQ(Summary(original)["attempts"], 2);
    const std::string originalTrace = ReadFile(dir.File("original.jsonl"));
    const std::string replayTrace = ReadFile(dir.File("replay.jsonl"));
    EXPECT_NE(replayTrace.find("\"ev\":\"playback\""), std::string::npos) << "a played back trace says so";
    EXPECT_TRUE(WithoutPlaybackMark(replayTrace) == originalTrace) << "byte for byte, less the playback mark";
}

TEST_F(Replay, ATraceIsARecordingAndTheRecordingIsTheTracesInputLines) {
    // One run writes both files, so any difference between them comes from what each is meant to
    // hold.
    const ProcessRun original = Run("--headless --autopilot=random --seed 8 --frames 1500 --record " +
                                    dir.File("run.jsonl") + " --trace " + dir.File("trace.jsonl"));
    ASSERT_EQ(original.status, 0) << original.err;
    // The recording is the trace less the game's own lines.
    const std::vector<std::string> recordKinds = {"app_start", "recording",   "frame_time",
                                                  "finger",    "screen_size", "window",
                                                  "tap",       "check",       "recording_end"};
    // The lines keep the trace's order and text, so the result can match the recording byte for
    // byte.
    std::string filtered;
    for (const std::string& line : Lines(ReadFile(dir.File("trace.jsonl"))))
        if (std::find(recordKinds.begin(), recordKinds.end(), Event(line)) != recordKinds.end())
            filtered += line + "\n";
    EXPECT_TRUE(filtered == ReadFile(dir.File("run.jsonl")));
    // The full trace is played this time: the reader has to pass over the game's own lines.
    const ProcessRun replay = Run("--headless --replay " + dir.File("trace.jsonl"));
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(Summary(replay), Summary(original));
}

TEST_F(Replay, AChallengeRunPlaysBackWithItsStart) {
    const ProcessRun original =
        Run("--headless --levels 1 --challenge 2 --seed 4 --record " + dir.File("run.jsonl"));
    ASSERT_EQ(original.status, 0) << original.err;
    // The start must stand in the recording itself, because the replay below is not given
    // --challenge.
    ASSERT_NE(ReadFile(dir.File("run.jsonl")).find("\"name\":\"ChallengePlay\""), std::string::npos);
    const ProcessRun replay = Run("--headless --replay " + dir.File("run.jsonl"));
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(Summary(replay), Summary(original));
}

TEST_F(Replay, PlaybackUsesACopyOfTheRecordedStoreAndLeavesThePlayersAlone) {
    // The recorded run starts at level 7 with skin 2; the player's own store has another level.
    ASSERT_EQ(Run("--headless --autopilot --seed 2 --frames 900 --start-level 7 --skin 2 --record " +
                  dir.File("run.jsonl"))
                  .status,
              0);
    // These runs name their own folder and so call RunHooprun directly; Run would add a second
    // --data-dir.
    const std::string other = " --data-dir " + dir.File("player");
    ASSERT_EQ(RunHooprun("--headless --frames 10 --start-level 3" + other, dir).status, 0);
    // Taken after the player's store is made and before the replay, so a write during playback
    // would show.
    const std::string before = ReadFile(dir.File("player/prefs.sqlite"));
    const ProcessRun replay = RunHooprun(
        "--headless --replay " + dir.File("run.jsonl") + " --trace " + dir.File("t.jsonl") + other, dir);
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_TRUE(ReadFile(dir.File("player/prefs.sqlite")) == before) << "the player's store is not written";
    // The player's store was set to level 3, so a 7 in the trace has to come from the recording.
    EXPECT_NE(ReadFile(dir.File("t.jsonl")).find("\"level\":7"), std::string::npos)
        << "the recorded level is played";
}

// A person's finger, made by hand: a tap on play, then a finger that sways left and right.
std::string HandMadeRecording(int frames, float sway) {
    // Writes the start of the run, the recording's settings, one tap at frame 50, a finger line
    // for each frame from 60 up to the one before `frames`, and the end. With 2400 frames the last
    // finger line is for 2399 and the end record says 2400.
    std::ostringstream out;
    out << R"({"t":0.0,"ev":"app_start","cohort":"","seed":21,"version":"hand"})" << '\n';
    out << R"({"t":0.0,"ev":"recording","clock":null,"format":1,"options":{"headless":true,"autopilot":"smart"},)"
        << R"("screen":[540.0,960.0],"services":"offline","store":{}})" << '\n';
    out << R"({"t":0.0,"ev":"tap","by":"code","f":50,"name":"PlayButton"})" << '\n';
    for (int f = 60; f < frames; ++f) {
        // The finger swings around 270, the middle of the 540 wide screen given above. A sway of
        // 160 keeps x between 110 and 430, and one full swing takes about 283 frames (45 times two
        // pi). A sway of 0 holds it still.
        const float x = 270.0f + sway * std::sin(f / 45.0f);
        // The finger is down in each of these lines, but `p` is true only in the first, at frame
        // 60.
        const nlohmann::json line = {{"t", 0.0},     {"ev", "finger"}, {"f", f}, {"d", true},
                                     {"p", f == 60}, {"r", false},     {"x", x}, {"y", 240.0}};
        out << line.dump() << '\n';
    }
    out << R"({"t":0.0,"ev":"recording_end","f":)" << frames << "}\n";
    return out.str();
}

TEST_F(Replay, AHandMadeSwayingFingerReplaysToTheSameResult) {
    WriteFile(dir.File("hand.jsonl"), HandMadeRecording(2400, 160.0f));
    WriteFile(dir.File("still.jsonl"), HandMadeRecording(2400, 0.0f));
    // A hand-made recording states no checks: its first playback makes a checked recording.
    const ProcessRun first = Run("--headless --replay " + dir.File("hand.jsonl") + " --record " +
                                 dir.File("checked.jsonl") + " --trace " + dir.File("first.jsonl"));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Summary(first)["frames"], 2400);
    EXPECT_EQ(Summary(first)["attempts"], 1) << "the tap on play started a run";
    // This playback has checks to meet, and it must still give the result of the one that wrote
    // them.
    const ProcessRun again =
        Run("--headless --replay " + dir.File("checked.jsonl") + " --trace " + dir.File("again.jsonl"));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Summary(again), Summary(first));
    // Both traces come from playbacks, so the mark is taken out of both.
    EXPECT_TRUE(WithoutPlaybackMark(ReadFile(dir.File("again.jsonl"))) ==
                WithoutPlaybackMark(ReadFile(dir.File("first.jsonl"))));
    // The sway steers: a finger held still plays another run.
    ASSERT_EQ(
        Run("--headless --replay " + dir.File("still.jsonl") + " --trace " + dir.File("still-trace.jsonl"))
            .status,
        0);
    // Without this, two equal traces could also mean that the finger had no effect.
    EXPECT_FALSE(WithoutPlaybackMark(ReadFile(dir.File("still-trace.jsonl"))) ==
                 WithoutPlaybackMark(ReadFile(dir.File("first.jsonl"))));
}

// The recording with the lines `edit` changes (it is given each line's JSON; false leaves it).
void EditRecording(const std::string& from, const std::string& to,
                   const std::function<bool(nlohmann::ordered_json&)>& edit) {
    // Lines that are not edited are copied as text, and ordered_json keeps the order of the keys
    // in edited ones, so the files differ just where the edit says. A line that is not JSON throws
    // here.
    std::string out;
    bool edited = false;
    for (const std::string& line : Lines(ReadFile(from))) {
        auto j = nlohmann::ordered_json::parse(line);
        if (edit(j)) {
            edited = true;
            out += j.dump() + "\n";
        } else {
            out += line + "\n";
        }
    }
    // An edit that matched nothing would leave a good recording and an empty test. The failure
    // returns from this helper before the file is written, but does not by itself end the calling
    // test.
    ASSERT_TRUE(edited);
    WriteFile(to, out);
}

TEST_F(Replay, ARunThatPartsFromItsRecordingSaysAtWhichFrameAndExitsOne) {
    ASSERT_EQ(Run("--headless --autopilot --seed 6 --levels 1 --record " + dir.File("run.jsonl")).status, 0);
    // As if an older build's game had done something else at frame 300.
    bool once = false;
    EditRecording(dir.File("run.jsonl"), dir.File("check.jsonl"), [&once](nlohmann::ordered_json& j) {
        // Picks the first check at frame 300 or later and no other. The event is tested before the
        // frame number is read.
        if (once || j["ev"] != "check" || j["f"].get<int>() < 300) return false;
        j["h"] = "0000000000000000";
        // Assigns and returns true in one step, so this line counts as edited and later ones are
        // left alone.
        return once = true;
    });
    // Checks need not fall on frame 300 itself, so the frame that was really changed is looked up.
    // The -2 stands for none found and matches no frame.
    const int partedFrame = [&] {
        for (const std::string& line : Lines(ReadFile(dir.File("check.jsonl"))))
            if (line.find("0000000000000000") != std::string::npos)
                return nlohmann::json::parse(line)["f"].get<int>();
        return -2;
    }();
    const ProcessRun check = Run("--headless --replay " + dir.File("check.jsonl"));
    EXPECT_EQ(check.status, 1);
    // The newline after the number keeps frame 300 from matching a message about frame 3000.
    EXPECT_NE(check.err.find("at frame " + std::to_string(partedFrame) + "\n"), std::string::npos)
        << check.err;

    // A finger held far off the bot's line for a while makes the run go elsewhere.
    EditRecording(dir.File("run.jsonl"), dir.File("finger.jsonl"), [](nlohmann::ordered_json& j) {
        // Changes just the lines from frame 400 to 1000 in which the finger is down.
        if (j["ev"] != "finger" || j["f"].get<int>() < 400 || j["f"].get<int>() > 1000 || !j["d"].get<bool>())
            return false;
        j["x"] = 20.0;
        return true;
    });
    const ProcessRun finger = Run("--headless --replay " + dir.File("finger.jsonl"));
    EXPECT_EQ(finger.status, 1);
    // Where the changed steering first shows is not known beforehand, so no frame number is
    // expected here.
    EXPECT_NE(finger.err.find("parts from the recording at frame"), std::string::npos) << finger.err;

    // The same frames and lines, but another end.
    EditRecording(dir.File("run.jsonl"), dir.File("end.jsonl"), [](nlohmann::ordered_json& j) {
        if (j["ev"] != "recording_end") return false;
        // One point more than was scored: no finger or check line changes, so the failure has to
        // come from comparing the end.
        j["score"] = j["score"].get<int>() + 1;
        return true;
    });
    EXPECT_EQ(Run("--headless --replay " + dir.File("end.jsonl")).status, 1);
}

TEST_F(Replay, ADamagedRecordingIsRefusedWithOneLineAndStatusTwo) {
    ASSERT_EQ(Run("--headless --autopilot --seed 9 --frames 600 --record " + dir.File("run.jsonl")).status,
              0);
    const std::string good = ReadFile(dir.File("run.jsonl"));
    const std::vector<std::string> lines = Lines(good);
    auto join = [](const std::vector<std::string>& ls) {
        std::string text;
        for (const auto& l : ls) text += l + "\n";
        return text;
    };
    std::vector<std::string> badLine = lines, badField = lines, noEnd = lines, late = lines;
    badLine[lines.size() / 2] = "{\"t\":0.1,\"ev\":\"finger\",";
    for (auto& l : badField)
        if (Event(l) == "finger") {
            l = R"({"t":0.0,"ev":"finger","f":0,"d":true,"p":false,"r":false,"x":"left","y":240.0})";
            break;
        }
    noEnd.pop_back();
    std::swap(late[lines.size() / 2], late[lines.size() / 2 + 20]);  // frames out of order
    std::string wrongFormat = good;
    wrongFormat.replace(wrongFormat.find("\"format\":1"), 10, "\"format\":9");
    // A clock past the calendar's end, and an end hours of idle frames past the last record.
    std::string farClock = good;
    farClock.replace(farClock.find("\"clock\":null"), 12, "\"clock\":9223372036854775807");
    std::vector<std::string> farEnd = lines;
    auto end = nlohmann::ordered_json::parse(farEnd.back());
    ASSERT_EQ(end["ev"], "recording_end");
    end["f"] = 1'000'000'000'000;
    farEnd.back() = end.dump();
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"cut mid-line", good.substr(0, good.size() / 2), "truncated"},
        {"no end record", join(noEnd), "truncated"},
        {"not JSON", join(badLine), "bad line"},
        {"a field of the wrong kind", join(badField), "bad line"},
        {"frames out of order", join(late), "bad line"},
        {"another format", wrongFormat, "format 9"},
        {"empty", "", "empty"},
        {"a clock no calendar holds", farClock, "bad line"},
        {"an end far past its last record", join(farEnd), "far past its last record"},
        {"a trace without a recording", "{\"t\":0.0,\"ev\":\"platform_built\"}\n", "not a recording"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir.File("bad.jsonl"), c.text);
        const ProcessRun run = Run("--headless --replay " + dir.File("bad.jsonl"));
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line: " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    const ProcessRun missing = Run("--headless --replay " + dir.File("nowhere.jsonl"));
    EXPECT_EQ(missing.status, 2);
    const ProcessRun mixed = Run("--headless --seed 3 --replay " + dir.File("run.jsonl"));
    EXPECT_EQ(mixed.status, 2) << "the seed comes from the recording";
}

// A person's run in a window with the desktop services, recorded as the window records it: the
// back key closes an advert card over the settings, then pauses the run and resumes it, and the
// window is closed while the snake still rolls. Before, each back key wrote its presses out of
// frame order (the recording was refused as having a bad line), and the replay counted attempts
// the person's run never counted, so it parted at the last frame.
TEST_F(Replay, APersonsWindowedRunWithBackKeysAndClosedMidRunPlaysBackAsRecorded) {
    testing_support::RunWorld::ResetRunGlobals();
    hoop::PublisherServices::UseProvider("desktop");
    const std::string path = dir.File("window.jsonl");
    {
        app::Options options;
        options.services = "desktop";
        options.recordPath = path;
        app::Session session(options, 11);
        auto frames = [&session](int n) {
            for (int i = 0; i < n; ++i) session.Frame(1.0f / 60);
        };
        // A finger's tap on the button, down for a frame and up, as the window hands it over.
        auto tap = [&session, &frames](const char* name) {
            engine::UIButton* button = engine::Canvas::FindActiveButton(session.scene(), name);
            ASSERT_NE(button, nullptr) << name;
            const glm::vec2 at = button->rect()->ScreenRect().center();
            session.scene().input().SetFinger(true, at);
            frames(1);
            session.scene().input().SetFinger(false, at);
            frames(30);
        };
        frames(60);
        if (engine::Canvas::FindActiveButton(session.scene(), "DailyClaim")) tap("DailyClaim");
        tap("SettingsButton");
        tap("NoAdsButton");  // the store's card
        EXPECT_FALSE(session.OnWindow({false, false, true}));
        frames(30);
        tap("SettingsClose");
        tap("PlayButton");
        frames(120);
        ASSERT_TRUE(hoop::GameStats::state == hoop::State::Starting ||
                    hoop::GameStats::state == hoop::State::Playing);
        EXPECT_FALSE(session.OnWindow({false, false, true}));  // pause
        frames(40);
        EXPECT_FALSE(session.OnWindow({false, false, true}));  // resume
        frames(120);
        ASSERT_EQ(session.Summary(0).attempts, 1) << "a person's attempts are counted too";
    }
    hoop::PublisherServices::UseProvider("offline");
    testing_support::RunWorld::ResetRunGlobals();
    const app::RecordingRead read = app::ReadRecording(path);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_NE(ReadFile(path).find(R"("by":"key")"), std::string::npos)
        << "the back key's presses are its own";
    const ProcessRun replay = Run("--headless --replay " + path);
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(Summary(replay)["attempts"], 1);
}

// The careless bot loses with the desktop services and revives with a life or a video: the replay
// counts each attempt once, as the run did, and does not part.
TEST_F(Replay, ARunWithRevivesPlaysBackWithTheSameCounts) {
    const ProcessRun original =
        Run("--headless --autopilot=random --services desktop --now 2027-03-01T10:00 --seed 1 --levels 3 "
            "--record " +
            dir.File("run.jsonl") + " --trace " + dir.File("trace.jsonl"));
    ASSERT_EQ(original.status, 0) << original.err;
    ASSERT_NE(ReadFile(dir.File("trace.jsonl")).find(R"("ev":"revive")"), std::string::npos);
    EXPECT_EQ(Summary(original)["attempts"], 3);
    const ProcessRun replay = Run("--headless --replay " + dir.File("run.jsonl"));
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(Summary(replay), Summary(original));
}

// The menu's "Replay last run" shows the run's last attempt, from its start to its outcome (and the
// menu after it), not the whole session: what came before (the menu, the reward, the settings, an earlier
// attempt) plays through unseen.
TEST_F(Replay, TheLastAttemptOfARecordingIsFoundFromItsStart) {
    const std::string path = dir.File("run.jsonl");
    ASSERT_EQ(Run("--headless --autopilot=random --seed 3 --levels 2 --record " + path).status, 0);
    testing_support::RunWorld::ResetRunGlobals();
    app::Options watch;
    watch.headless = true;
    app::PreparedReplay prepared = app::PrepareReplay(watch, path);
    ASSERT_TRUE(prepared.playback) << prepared.error;
    const app::RecordingEnd recorded = prepared.playback->recording().end;
    ASSERT_EQ(recorded.attempts, 2);
    app::Session session(prepared.options, prepared.seed, std::move(prepared.playback));
    std::int64_t skipped = 0;
    for (; app::BeforeLastAttempt(session); ++skipped) {
        EXPECT_FALSE(app::LastAttemptOver(session));
        session.Frame(0.0f);
    }
    EXPECT_GT(skipped, 600) << "the menu and the first attempt are passed over";
    EXPECT_EQ(session.Summary(0).attempts, 2);
    EXPECT_TRUE(hoop::GameStats::state == hoop::State::Starting ||
                hoop::GameStats::state == hoop::State::Playing);
    EXPECT_EQ(hoop::GameStats::spawnCounter, 1) << "the last attempt has just set off";
    EXPECT_FALSE(app::LastAttemptOver(session));
    // This bot's recording ends with the attempt's outcome; a person's goes on to the menu, where
    // "Replay last run" is pressed, and the replay stops there.
    std::int64_t shown = 0;
    for (; !session.done() && !app::LastAttemptOver(session); ++shown) session.Frame(0.0f);
    EXPECT_GT(shown, 60);
    const app::RunSummary summary = session.Summary(0);
    EXPECT_EQ(summary.wins + summary.losses, recorded.wins + recorded.losses) << "shown to its outcome";

    // A recording made by hand counts no attempts: there is nothing to pass over.
    WriteFile(dir.File("hand.jsonl"), HandMadeRecording(600, 0.0f));
    testing_support::RunWorld::ResetRunGlobals();
    app::PreparedReplay hand = app::PrepareReplay(watch, dir.File("hand.jsonl"));
    ASSERT_TRUE(hand.playback) << hand.error;
    app::Session handSession(hand.options, hand.seed, std::move(hand.playback));
    EXPECT_FALSE(app::BeforeLastAttempt(handSession));
    EXPECT_FALSE(app::LastAttemptOver(handSession));
}

// A recording is read whole: what is not a regular file (which would abort the read, never end
// it or wait for a writer) is refused by its type before a byte is read.
TEST_F(Replay, WhatIsNotARegularFileIsRefusedByItsType) {
    std::filesystem::create_directory(dir.File("folder.jsonl"));
    ASSERT_EQ(mkfifo(dir.File("fifo.jsonl").c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {dir.File("folder.jsonl"), "is a folder"},
        {dir.File("fifo.jsonl"), "is a FIFO"},
        {"/dev/zero", "is a device"},
        {"/dev/full", "is a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ProcessRun run = Run("--headless --replay " + c.path);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line: " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace
