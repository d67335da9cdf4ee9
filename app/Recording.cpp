/*
 * Reads a recording back from its JSON Lines file and refuses it whole when one of its records is
 * wrong. ReadRecording walks the lines and holds them to an order: app_start, recording, the
 * frames' records, recording_end. ReadHeader, ReadInput and ReadEnd each fill their part of one
 * Recording through the small typed field readers. The header has to come before the rest because
 * its "checked" field decides what ReadEnd asks for. A false from one of them becomes an error
 * with the line's number, and the half-filled Recording is dropped.
 */
#include "app/Recording.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "core/DateTime.h"
#include "engine/base/RegularFile.h"
#include "engine/trace/Quote.h"

namespace app {

namespace {

using nlohmann::json;

// Hours of a person's play take a few megabytes; anything past this is not a recording.
constexpr std::size_t kMaxRecordingBytes = std::size_t{256} << 20;
// A window left alone writes no records; an hour of that is as long as a recording goes quiet.
constexpr std::int64_t kMaxIdleFrames = std::int64_t{60} * 60 * 60;

// These names are in RecordingLines as well. A tap is not among them, so Recorder counts taps in
// its checks.
const std::set<std::string>& InputLines() {
    static const std::set<std::string> names = {"frame_time", "finger", "screen_size", "window"};
    return names;
}

// Decides both what Recorder writes to its file and what ReadRecording looks at. A new kind of
// record has to be added here, or the one leaves it out and the other passes over it.
const std::set<std::string>& RecordingLines() {
    static const std::set<std::string> names = {"app_start", "recording",   "frame_time",
                                                "finger",    "screen_size", "window",
                                                "tap",       "check",       "recording_end"};
    return names;
}

// Field readers: false when the field is missing or of another kind.
bool Whole(const json& line, const char* key, std::int64_t& out) {
    const auto it = line.find(key);
    // A number written with a fraction, such as 2.0, is a float to the parser and is refused here.
    // `out` keeps its value on failure, as in the other readers.
    if (it == line.end() || !it->is_number_integer()) return false;
    out = it->get<std::int64_t>();
    return true;
}

bool Number(const json& line, const char* key, float& out) {
    const auto it = line.find(key);
    // Whole numbers pass too, so a position written by hand as 540 is as good as 540.0.
    if (it == line.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

bool Flag(const json& line, const char* key, bool& out) {
    const auto it = line.find(key);
    if (it == line.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool Text(const json& line, const char* key, std::string& out) {
    const auto it = line.find(key);
    if (it == line.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Takes whole numbers and strings; one value of another kind, a boolean for instance, refuses the
// whole store. What was read before it stays in `out`, so a caller has to drop `out` on false.
bool ReadStore(const json& store, std::map<std::string, engine::PreferenceStore::Value>& out) {
    if (!store.is_object()) return false;
    for (auto it = store.begin(); it != store.end(); ++it) {
        if (it->is_number_integer())
            out[it.key()] = it->get<std::int32_t>();
        else if (it->is_string())
            out[it.key()] = it->get<std::string>();
        else
            return false;
    }
    return true;
}

bool ReadHeader(const json& line, Recording& r) {
    std::int64_t format = 0;
    const auto screen = line.find("screen");
    std::int64_t clock = 0;
    // The key must be there, and null stands for the device's clock, which leaves r.clock empty. A
    // line without the key falls through to Whole and is refused. `contains` is asked first
    // because [] on a const json needs an existing key.
    const bool deviceClock = line.contains("clock") && line["clock"].is_null();
    if (!deviceClock && !Whole(line, "clock", clock)) return false;
    // A moment the calendar can hold, or the clock's arithmetic would overflow.
    if (!deviceClock && (clock < 0 || clock > hoop::DateTime::kMaxTicks)) return false;
    if (!deviceClock) r.clock = clock;
    // The order of the tests matters: screen is known to be an array of two before its elements
    // are looked at, and options and store to exist before [] reaches for them.
    if (!Whole(line, "format", format) || !Text(line, "services", r.services) || screen == line.end() ||
        !screen->is_array() || screen->size() != 2 || !(*screen)[0].is_number() ||
        !(*screen)[1].is_number() || !line.contains("options") || !line["options"].is_object() ||
        !line.contains("store") || !ReadStore(line["store"], r.store))
        return false;
    // Both fields may be left out, but one that is there has to be of the right kind. Without
    // "checked", r.checked stays false.
    if (line.contains("checked") && !Flag(line, "checked", r.checked)) return false;
    if (line.contains("service_store") && !ReadStore(line["service_store"], r.serviceStore)) return false;
    r.options = line["options"];
    r.screen = {(*screen)[0].get<float>(), (*screen)[1].get<float>()};
    return true;
}

// One input record of frame `f` into the recording; false when a field is wrong.
bool ReadInput(const std::string& event, const json& line, std::int64_t f, Recording& r) {
    // This makes the frame's entry for any record, so a frame with nothing but a check has an
    // empty FrameInput. When a frame has two records of one kind the later one replaces the
    // earlier, except for taps by code, which are added in order.
    FrameInput& in = r.frames[f];
    if (event == "frame_time") {
        float dt = 0.0f;
        // Put as a negation so that a NaN is refused along with negative times; zero passes.
        if (!Number(line, "dt", dt) || !(dt >= 0.0f)) return false;
        in.dt = dt;
    } else if (event == "finger") {
        FingerState finger;
        if (!Flag(line, "d", finger.down) || !Flag(line, "p", finger.pressed) ||
            !Flag(line, "r", finger.released) || !Number(line, "x", finger.position.x) ||
            !Number(line, "y", finger.position.y))
            return false;
        in.finger = finger;
    } else if (event == "screen_size") {
        glm::vec2 size;
        if (!Number(line, "w", size.x) || !Number(line, "h", size.y)) return false;
        in.screen = size;
    } else if (event == "window") {
        if (!Flag(line, "focus_lost", in.window.focusLost) ||
            !Flag(line, "focus_gained", in.window.focusGained) || !Flag(line, "back", in.window.back))
            return false;
    } else if (event == "tap") {
        std::string name, by;
        if (!Text(line, "name", name) || !Text(line, "by", by) ||
            (by != "code" && by != "finger" && by != "key"))
            return false;
        // A finger's tap comes back with the finger, the back key's with the window's events;
        // only the code's taps are played again.
        if (by == "code") in.taps.push_back(name);
    } else if (event == "check") {
        // Read as 64 bits because that is what Whole gives, then narrowed to the check's int.
        std::int64_t lines = 0;
        FrameCheck check;
        if (!Whole(line, "n", lines) || !Text(line, "h", check.hash)) return false;
        check.lines = static_cast<int>(lines);
        r.checks[f] = check;
    }
    return true;
}

bool ReadEnd(const json& line, bool checked, RecordingEnd& end) {
    std::int64_t attempts = 0, wins = 0, losses = 0, score = 0, state = 0;
    if (!Whole(line, "f", end.frames)) return false;
    // A recording without checks needs only its frame count; the results keep their zeros.
    if (!checked) return true;
    if (!Whole(line, "attempts", attempts) || !Whole(line, "wins", wins) || !Whole(line, "losses", losses) ||
        !Whole(line, "score", score) || !Whole(line, "state", state))
        return false;
    end.state = static_cast<int>(state);
    end.attempts = static_cast<int>(attempts);
    end.wins = static_cast<int>(wins);
    end.losses = static_cast<int>(losses);
    end.score = static_cast<int>(score);
    return true;
}

}  // namespace

bool IsRecordingLine(const std::string& event) {
    return RecordingLines().count(event) != 0;
}

bool IsInputLine(const std::string& event) {
    return InputLines().count(event) != 0;
}

RecordingRead ReadRecording(const std::string& path) {
    const std::string name = "the recording " + engine::Quote(path);
    const engine::FileRead file = engine::ReadRegularFile(path, kMaxRecordingBytes);
    if (!file.bytes) return {std::nullopt, name + " " + file.error};
    const std::string& text = *file.bytes;
    if (text.empty()) return {std::nullopt, name + " is empty"};
    // Each record ends in a newline, so a last line without one was cut off while being written,
    // even if what is left of it happens to parse.
    if (text.back() != '\n') return {std::nullopt, name + " is truncated (its last line is cut off)"};

    Recording r;
    bool started = false, headed = false, ended = false;
    std::int64_t lastFrame = -1;
    std::istringstream lines(text);
    std::string raw;
    // Counts the game's lines as well, so the number in an error is the line's place in the file.
    for (int number = 1; std::getline(lines, raw); ++number) {
        const std::string bad = name + " has a bad line " + std::to_string(number);
        // The false turns exceptions off: a line that does not parse, an empty one included, comes
        // back as a discarded value and is refused below.
        const json line = json::parse(raw, nullptr, false);
        std::string event;
        if (line.is_discarded() || !line.is_object() || !Text(line, "ev", event)) return {std::nullopt, bad};
        if (!IsRecordingLine(event)) continue;  // the game's own trace lines
        if (ended) return {std::nullopt, bad + " (after the end record)"};
        if (event == "app_start") {
            std::int64_t seed = 0;
            if (started || !Text(line, "version", r.version) || !Whole(line, "seed", seed) ||
                !Text(line, "cohort", r.cohort))
                return {std::nullopt, bad};
            // A seed above the signed range survives the trip through int64: 18446744073709551615
            // is read as -1, and the cast gives the first number back.
            r.seed = static_cast<std::uint64_t>(seed);
            started = true;
            continue;
        }
        if (event == "recording") {
            std::int64_t format = 0;
            if (!started || headed || !Whole(line, "format", format)) return {std::nullopt, bad};
            // Compared before the header's other fields are read, so another format is named as
            // such and not reported as a bad line.
            if (format != kRecordingFormat)
                return {std::nullopt, name + " is of format " + std::to_string(format) +
                                          "; this build reads format " + std::to_string(kRecordingFormat)};
            if (!ReadHeader(line, r)) return {std::nullopt, bad};
            headed = true;
            continue;
        }
        if (!headed) return {std::nullopt, name + " does not start with a recording's header"};
        if (event == "recording_end") {
            // "f" is a count and lastFrame an index: with a last record in frame 9 the run has at
            // least 10 frames. In that case the idle limit of 216000 lets the end go up to 216010.
            if (!ReadEnd(line, r.checked, r.end) || r.end.frames < lastFrame + 1) return {std::nullopt, bad};
            // Played back, every frame is run: an end far past the last record would idle for hours.
            if (r.end.frames - std::max<std::int64_t>(lastFrame + 1, 0) > kMaxIdleFrames)
                return {std::nullopt, bad + " (it ends " + std::to_string(r.end.frames) +
                                          " frames in, far past its last record)"};
            ended = true;
            continue;
        }
        std::int64_t f = 0;
        // Records come in frame order, each of a frame already begun.
        if (!Whole(line, "f", f) || f < lastFrame || f < -1 || !ReadInput(event, line, f, r))
            return {std::nullopt, bad};
        lastFrame = f;
    }
    if (!headed) return {std::nullopt, name + " is not a recording (no header)"};
    if (!ended) return {std::nullopt, name + " is truncated (no end record)"};
    return {std::move(r), {}};
}

}  // namespace app
