#include "app/WindowedReplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "app/IdleFrames.h"
#include "app/Runs.h"
#include "app/Session.h"
#include "core/GameStats.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/gl/Renderer.h"
#include "engine/input/Input.h"
#include "engine/platform/DevOverlay.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/trace/Quote.h"
#include "ui/ScreenKit.h"
#include "ui/UI.h"

namespace app {

namespace {

// Few enough that a slow frame does not turn into a burst the eye cannot follow.
constexpr int kMostFramesPerDraw = 8;
// How long the last attempt's replay goes on once it is over: the menu after it shows a moment.
constexpr double kAfterOutcomeSeconds = 2.5;

// Frames played unseen between two looks at the window's events, while the replay goes to the
// last attempt's start.
constexpr int kSkippedPerLook = 600;

// The "replay" mark in the bottom left corner, on a canvas of its own above the game's: white
// beside a red dot on a dark pill, readable on any platform colour.
engine::GameObject* AddMark(engine::Scene& scene) {
    using hoop::kit::Colors;
    engine::Canvas* canvas = engine::Canvas::Create(scene, "ReplayMark");
    canvas->SetSortOrder(1000);
    engine::UIImage* pill =
        hoop::kit::Box(canvas->transform(), "ReplayMarkPill", {0.0f, 0.0f}, {24.0f, 24.0f}, {300.0f, 84.0f},
                       {0.05f, 0.06f, 0.16f, 0.85f}, 42.0f);
    hoop::kit::Box(pill->transform(), "Dot", {0.0f, 0.5f}, {26.0f, 0.0f}, glm::vec2(30.0f), Colors::lives,
                   15.0f);
    engine::UIText* text = hoop::kit::Phrase(pill->transform(), "ReplayMarkText", {0.0f, 0.5f}, {72.0f, 3.0f},
                                             {210.0f, 84.0f}, "replay", 46.0f, Colors::white, false);
    text->SetAlignment(engine::HorizontalAlign::Left);
    return &canvas->gameObject();
}

void Read(WindowedReplay::Controls& controls, const engine::WindowEvents& events) {
    controls.quit = controls.quit || events.quit || events.back;
    for (const char key : events.keys) {
        if (key == ' ') controls.paused = !controls.paused;
        if (key == '.') controls.step = true;
        if (key == '1' || key == '2' || key == '4') controls.speed = key - '0';
        if (key == 'q') controls.quit = true;
    }
}

}  // namespace

bool BeforeLastAttempt(const Session& session) {
    return !session.done() && session.Summary(0).attempts < session.playback()->recording().end.attempts;
}

bool LastAttemptOver(const Session& session) {
    const RecordingEnd& end = session.playback()->recording().end;
    const RunSummary now = session.Summary(0);
    const hoop::UI* ui = hoop::UI::Instance;
    const hoop::State state = hoop::GameStats::state;
    return end.attempts > 0 && now.attempts >= end.attempts &&
           now.wins + now.losses >= end.wins + end.losses && state != hoop::State::Starting &&
           state != hoop::State::Playing && ui && ui->menu && ui->menu->activeInHierarchy();
}

WindowedReplay::WindowedReplay(engine::Window& window, engine::Renderer& renderer,
                               engine::DevOverlay* overlay, const Options& options, std::uint64_t seed,
                               std::unique_ptr<Playback> playback, bool lastAttempt)
    : window_(window),
      renderer_(renderer),
      overlay_(overlay),
      options_(options),
      session_(std::make_unique<Session>(options, seed, std::move(playback))),
      lastAttempt_(lastAttempt),
      skipping_(lastAttempt) {
    engine::Scene& scene = session_->scene();
    if (overlay && options.dev)
        renderer_.SetOverlay([overlay, &scene](glm::ivec2 size) { overlay->Draw(scene, size); });
    mark_ = AddMark(scene);
}

// The overlay draws this session's scene: it goes when the session does.
WindowedReplay::~WindowedReplay() {
    renderer_.SetOverlay({});
}

bool WindowedReplay::Skip() {
    if (!skipping_) return false;
    // Played through unseen, as fast as it goes; the window still hears its keys between the
    // batches, and the page gets its frame back.
    Session& session = *session_;
    for (int i = 0; i < kSkippedPerLook && (skipping_ = BeforeLastAttempt(session)); ++i) {
        session.Frame(0.0f);
        ++played_;
    }
    last_ = std::chrono::steady_clock::now();
    return true;
}

bool WindowedReplay::Frame() {
    Session& session = *session_;
    if (session.done() || controls_.quit || (options_.frames && played_ >= *options_.frames)) return false;
    engine::Scene& scene = session.scene();
    if (lastAttempt_ && !outcomeAt_ && !skipping_ && LastAttemptOver(session))
        outcomeAt_ = scene.time().time();
    if (outcomeAt_ && scene.time().time() - *outcomeAt_ >= kAfterOutcomeSeconds) return false;
    Read(controls_, window_.PumpEvents(ignored_));
    if (Skip()) return true;
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    int ran = 0;
    if (controls_.paused) {
        owed_ = 0.0;
        if (controls_.step) {
            session.Frame(0.0f);
            ++played_;
            ++ran;
        }
    } else if (options_.frames) {
        // A run with a fixed frame count is for comparing screenshots: it need not wait.
        session.Frame(0.0f);
        ++played_;
        ++ran;
    } else {
        owed_ += elapsed * controls_.speed;
        while (ran < kMostFramesPerDraw && !session.done() &&
               owed_ >= session.playback()->NextFrameSeconds() * 0.999) {
            owed_ -= session.playback()->NextFrameSeconds();
            session.Frame(0.0f);
            ++played_;
            ++ran;
        }
        if (ran == kMostFramesPerDraw) owed_ = 0.0;
    }
    controls_.step = false;
    // A paused replay shows its still frame at a calm pace, drawn again only when something on it
    // changed; a running one is drawn as soon as a frame is due.
    const bool still = controls_.paused && ran == 0 && !(overlay_ && options_.dev);
    if (ran > 0 || controls_.paused) {
        const std::uint64_t look = still ? SceneLook(scene, window_.viewSize()) : 0;
        ShowFrame(idleFrames_.Next(still, window_.visible(), look), window_, renderer_, scene);
    }
    if (ran == 0) window_.WaitForEvent(std::chrono::milliseconds(controls_.paused ? 16 : 1));
    return true;
}

int WindowedReplay::Finish() {
    Session& session = *session_;
    session.Finish();
    if (!options_.screenshotPath.empty()) {
        // Without the mark, the last frame compares with the recorded run's own screenshot.
        mark_->SetActive(false);
        renderer_.Render(session.scene(), window_.viewSize());
        if (!renderer_.Screenshot(options_.screenshotPath)) {
            SayOnStderr("cannot write the screenshot " + engine::Quote(options_.screenshotPath));
            return 1;
        }
    }
    const int status = ReplayStatus(session);
    return session.outputFailed() ? std::max(status, 1) : status;
}

}  // namespace app
