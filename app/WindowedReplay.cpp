#include "app/WindowedReplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/IdleFrames.h"
#include "app/Runs.h"
#include "app/Session.h"
#include "core/GameStats.h"
#include "engine/canvas/Canvas.h"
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

// The "replay" mark in the bottom left corner, on a canvas of its own above the game's.
engine::GameObject* AddMark(engine::Scene& scene) {
    engine::Canvas* canvas = engine::Canvas::Create(scene, "ReplayMark");
    canvas->SetSortOrder(1000);
    hoop::kit::Phrase(canvas->transform(), "ReplayMarkText", {0.0f, 0.0f}, {24.0f, 24.0f}, {240.0f, 60.0f},
                      "replay", 40.0f, hoop::kit::Colors::gold);
    return &canvas->gameObject();
}

struct Controls {
    bool paused = false;
    bool step = false;
    bool quit = false;
    int speed = 1;

    void Read(const engine::WindowEvents& events) {
        quit = quit || events.quit || events.back;
        for (const char key : events.keys) {
            if (key == ' ') paused = !paused;
            if (key == '.') step = true;
            if (key == '1' || key == '2' || key == '4') speed = key - '0';
            if (key == 'q') quit = true;
        }
    }
};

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

int PlayInWindow(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
                 const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback,
                 bool lastAttempt) {
    Session session(options, seed, std::move(playback));
    engine::Scene& scene = session.scene();
    bool skipping = lastAttempt;
    std::optional<double> outcomeAt;  // game time at which the last attempt was over
    if (overlay && options.dev) renderer.SetOverlay([&](glm::ivec2 size) { overlay->Draw(scene, size); });
    struct OverlayReset {
        engine::Renderer& renderer;
        ~OverlayReset() { renderer.SetOverlay({}); }
    } resetOverlay{renderer};
    engine::GameObject* mark = AddMark(scene);
    // The window's finger is not the game's now: the recording's is.
    engine::Input ignored;
    Controls controls;
    double owed = 0.0;  // recorded seconds due to be played
    auto last = std::chrono::steady_clock::now();
    std::int64_t played = 0;
    IdleFrames idleFrames;
    while (!session.done() && !controls.quit && (!options.frames || played < *options.frames)) {
        if (lastAttempt && !outcomeAt && !skipping && LastAttemptOver(session))
            outcomeAt = scene.time().time();
        if (outcomeAt && scene.time().time() - *outcomeAt >= kAfterOutcomeSeconds) break;
        controls.Read(window.PumpEvents(ignored));
        if (skipping) {
            // Played through unseen, as fast as it goes; the window still hears its keys.
            for (int i = 0; i < kSkippedPerLook && (skipping = BeforeLastAttempt(session)); ++i) {
                session.Frame(0.0f);
                ++played;
            }
            last = std::chrono::steady_clock::now();
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        int ran = 0;
        if (controls.paused) {
            owed = 0.0;
            if (controls.step) {
                session.Frame(0.0f);
                ++played;
                ++ran;
            }
        } else if (options.frames) {
            // A run with a fixed frame count is for comparing screenshots: it need not wait.
            session.Frame(0.0f);
            ++played;
            ++ran;
        } else {
            owed += elapsed * controls.speed;
            while (ran < kMostFramesPerDraw && !session.done() &&
                   owed >= session.playback()->NextFrameSeconds() * 0.999) {
                owed -= session.playback()->NextFrameSeconds();
                session.Frame(0.0f);
                ++played;
                ++ran;
            }
            if (ran == kMostFramesPerDraw) owed = 0.0;
        }
        controls.step = false;
        // A paused replay shows its still frame at a calm pace, drawn again only when something
        // on it changed; a running one is drawn as soon as a frame is due.
        const bool still = controls.paused && ran == 0 && !(overlay && options.dev);
        if (ran > 0 || controls.paused) {
            const std::uint64_t look = still ? SceneLook(scene, window.viewSize()) : 0;
            ShowFrame(idleFrames.Next(still, window.visible(), look), window, renderer, scene);
        }
        if (ran == 0) std::this_thread::sleep_for(std::chrono::milliseconds(controls.paused ? 16 : 1));
    }
    session.Finish();
    if (!options.screenshotPath.empty()) {
        // Without the mark, the last frame compares with the recorded run's own screenshot.
        mark->SetActive(false);
        renderer.Render(scene, window.viewSize());
        if (!renderer.Screenshot(options.screenshotPath)) {
            SayOnStderr("cannot write the screenshot " + engine::Quote(options.screenshotPath));
            return 1;
        }
    }
    const int status = ReplayStatus(session);
    return session.outputFailed() ? std::max(status, 1) : status;
}

}  // namespace app
