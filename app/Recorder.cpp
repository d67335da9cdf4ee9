/*
 * Turns a run into recording lines by sending them through the trace and hearing them come back.
 * The listener set in the constructor passes trace lines to Hear, which writes the recording's own
 * to the file and folds the game's lines and the taps into a running hash. WriteHeader comes
 * first, then StartFrame and CaptureInput frame by frame, and Finish once at the end. screen_, dt_
 * and finger_ hold the values last written, so a value goes out again only when it changes.
 */
#include "app/Recorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/canvas/UIButton.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/trace/EventJson.h"
#include "engine/trace/Trace.h"

namespace app {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// The 64-bit FNV-1a hash, carried on from `hash` so that a frame's lines can be added one at a
// time. The bytes are read as unsigned char: a negative char would be sign-extended and change the
// upper bits too.
std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes) {
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= kFnvPrime;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminating zero. The padding fixes the width: 255 gives
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The lines a check sums up: what the game did, and the taps, which a replay must repeat.
bool Checked(const std::string& event) {
    if (IsInputLine(event)) return false;
    return event != "app_start" && event != "recording" && event != "check" && event != "recording_end" &&
           event != "playback";
}

}  // namespace

Recorder::Recorder(const std::string& path)
    : path_(path), hash_(kFnvOffset), dt_(engine::Time::kDefaultStep) {
    if (!path_.empty()) out_.open(path_, std::ios::out | std::ios::trunc | std::ios::binary);
    // Both listeners hold `this`, so the destructor has to take them off before the object goes.
    engine::Trace::Instance().SetListener(
        [this](const std::string& event, const std::string& line) { Hear(event, line); });
    engine::UIButton::SetClickListener([this](const engine::UIButton& button, bool byCode) {
        // byKey_ is asked first: until WindowHandled, a tap is the key's even when code made the
        // click.
        engine::Trace::Instance().Emit("tap", {{"f", frame_},
                                               {"name", button.gameObject().name()},
                                               {"by", byKey_   ? "key"
                                                      : byCode ? "code"
                                                               : "finger"}});
    });
}

Recorder::~Recorder() {
    engine::UIButton::SetClickListener({});
    engine::Trace::Instance().SetListener({});
}

void Recorder::Hear(const std::string& event, const std::string& line) {
    if (finished_) return;
    if (IsRecordingLine(event) && out_.is_open()) out_ << line << '\n';
    if (Checked(event)) {
        hash_ = Fnv1a(hash_, line);
        // The newline is hashed too, so that the lines "ab" and "c" do not sum up like "a" and
        // "bc".
        hash_ = Fnv1a(hash_, "\n");
        ++lines_;
    }
}

namespace {
nlohmann::ordered_json StoreJson(const std::map<std::string, engine::PreferenceStore::Value>& values) {
    nlohmann::ordered_json store = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<std::int32_t>(&value))
            store[key] = *whole;
        else
            store[key] = std::get<std::string>(value);
    }
    return store;
}
}  // namespace

void Recorder::WriteHeader(const Header& header) {
    // Remembered so that CaptureInput writes a screen_size record only once the size departs from
    // the header's.
    screen_ = header.screen;
    engine::Trace::Instance().Emit(
        "recording", {{"format", kRecordingFormat},
                      {"checked", true},
                      {"options", engine::FromJson(header.options)},
                      {"services", header.services},
                      {"clock", header.clock ? engine::EventValue(*header.clock) : engine::EventValue()},
                      {"screen", {header.screen.x, header.screen.y}},
                      {"store", engine::FromJson(StoreJson(header.store))},
                      {"service_store", engine::FromJson(StoreJson(header.serviceStore))}});
}

// Closes the sum under the current frame_, so it has to run before StartFrame moves that on. A
// frame without counted lines writes no check and gives one with zero lines and an empty hash.
FrameCheck Recorder::Flush() {
    FrameCheck check;
    if (lines_ > 0) {
        check = {lines_, Hex(hash_)};
        engine::Trace::Instance().Emit("check", {{"f", frame_}, {"n", check.lines}, {"h", check.hash}});
    }
    lines_ = 0;
    hash_ = kFnvOffset;
    return check;
}

FrameCheck Recorder::StartFrame(std::int64_t frame) {
    const FrameCheck check = Flush();
    frame_ = frame;
    return check;
}

void Recorder::NoteWindow(std::int64_t frame, const WindowFlags& flags) {
    if (!flags.any()) return;
    byKey_ = true;
    engine::Trace::Instance().Emit("window", {{"f", frame},
                                              {"focus_lost", flags.focusLost},
                                              {"focus_gained", flags.focusGained},
                                              {"back", flags.back}});
}

void Recorder::CaptureInput(const engine::Input& input, float seconds) {
    auto& trace = engine::Trace::Instance();
    // Frames of 0.02, 0.02 and 0.03 seconds write two records, for the first and the third.
    if (seconds != dt_) {
        trace.Emit("frame_time", {{"f", frame_}, {"dt", seconds}});
        dt_ = seconds;
    }
    if (input.screenSize() != screen_) {
        screen_ = input.screenSize();
        trace.Emit("screen_size", {{"f", frame_}, {"w", screen_.x}, {"h", screen_.y}});
    }
    const FingerState finger{input.fingerDown(), input.pressedThisFrame(), input.releasedThisFrame(),
                             input.fingerPosition()};
    // The first state is written even when it equals a default FingerState; fingerNoted_ sees to
    // that.
    if (!fingerNoted_ || !(finger == finger_)) {
        trace.Emit("finger", {{"f", frame_},
                              {"d", finger.down},
                              {"p", finger.pressed},
                              {"r", finger.released},
                              {"x", finger.position.x},
                              {"y", finger.position.y}});
        finger_ = finger;
        fingerNoted_ = true;
    }
}

FrameCheck Recorder::Finish(const RecordingEnd& end) {
    // The last check has to come before recording_end, since ReadRecording refuses a record after
    // the end.
    const FrameCheck check = Flush();
    engine::Trace::Instance().Emit("recording_end", {{"f", end.frames},
                                                     {"attempts", end.attempts},
                                                     {"wins", end.wins},
                                                     {"losses", end.losses},
                                                     {"score", end.score},
                                                     {"state", end.state}});
    // Set only after the end record went out, or Hear would drop that line.
    finished_ = true;
    if (out_.is_open()) {
        out_.close();
        // Closing writes what was kept back: a full disk says so here, if not before.
        if (out_.fail()) writeError_ = errno ? std::strerror(errno) : "the write failed";
    }
    return check;
}

}  // namespace app
