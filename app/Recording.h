#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/storage/PreferenceStore.h"

namespace app {

// A recording is JSON Lines, each line a trace line ({"t": game seconds, "ev": name, ...}), so a
// trace that carries these records is a recording too and its other lines are passed over:
//   app_start        {"version", "seed", "cohort"}: the build that made it
//   recording        {"format", "checked", "options", "services", "clock", "screen": [w, h], "store": {...},
//                    "service_store": {...}} (the game's store and the services' own)
//                    (a recording made by hand may leave out "checked", the checks and the end's result)
//   frame_time       {"f", "dt"}: wall seconds of frame f, where they differ from the frame before
//                    (a frame before the first took 1/60 s)
//   finger           {"f", "d", "p", "r", "x", "y"}: the finger at the start of frame f (down, pressed,
//                    released, position), where it changed
//   screen_size      {"f", "w", "h"}; window {"f", "focus_lost", "focus_gained", "back"}
//   tap              {"f", "name", "by": "code" | "finger" | "key" (the back key's, from a window record)}
//   check            {"f", "n", "h"}: how many of the game's own lines frame f wrote, and their hash
//   recording_end    {"f": frames played, "attempts", "wins", "losses", "score", "state"}
// Frame -1 is the set-up before the first frame.
inline constexpr int kRecordingFormat = 1;

// A record this file format owns (as against the game's own trace lines).
bool IsRecordingLine(const std::string& event);
// Input records: they say what came in, not what the game did, so no check counts them.
bool IsInputLine(const std::string& event);

struct FingerState {
    bool down = false;
    bool pressed = false;
    bool released = false;
    glm::vec2 position{0.0f};
    bool operator==(const FingerState&) const = default;
};

struct WindowFlags {
    bool focusLost = false;
    bool focusGained = false;
    bool back = false;
    bool any() const { return focusLost || focusGained || back; }
};

struct FrameInput {
    std::optional<float> dt;
    std::optional<FingerState> finger;
    std::optional<glm::vec2> screen;
    WindowFlags window;
    std::vector<std::string> taps;  // the bot's taps by code, in order; a finger's come with the finger
};

struct FrameCheck {
    int lines = 0;
    std::string hash;
    bool operator==(const FrameCheck&) const = default;
};

struct RecordingEnd {
    std::int64_t frames = 0;
    int attempts = 0;
    int wins = 0;
    int losses = 0;
    int score = 0;
    int state = 0;  // the run's State
    bool operator==(const RecordingEnd&) const = default;
};

struct Recording {
    std::string version;
    std::uint64_t seed = 0;
    std::string cohort;
    nlohmann::json options = nlohmann::json::object();
    std::string services;
    std::optional<std::int64_t> clock;  // local time at the start, in DateTime ticks; none: the device's
    glm::vec2 screen{540.0f, 960.0f};
    std::map<std::string, engine::PreferenceStore::Value> store;
    std::map<std::string, engine::PreferenceStore::Value> serviceStore;
    std::map<std::int64_t, FrameInput> frames;
    bool checked = false;  // it holds the checks and the end's result to compare with
    std::map<std::int64_t, FrameCheck> checks;
    RecordingEnd end;
};

struct RecordingRead {
    std::optional<Recording> recording;
    std::string error;  // one line, when the file is refused
};

// Reads and checks a recording: unreadable, truncated (no end record, or a last line cut off), a
// line that is not a well-formed record, or another format's recording is refused with a reason.
RecordingRead ReadRecording(const std::string& path);

}  // namespace app
