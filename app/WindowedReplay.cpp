#include "app/WindowedReplay.h"

#include <chrono>
#include <cstdio>

#include "app/Runs.h"
#include "app/Session.h"
#include "engine/canvas/Canvas.h"
#include "engine/gl/Renderer.h"
#include "engine/input/Input.h"
#include "engine/platform/DevOverlay.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "ui/ScreenKit.h"

namespace app {

namespace {

// Few enough that a slow frame does not turn into a burst the eye cannot follow.
constexpr int kMostFramesPerDraw = 8;

// The "replay" mark in the bottom left corner, on a canvas of its own above the game's.
engine::GameObject* AddMark(engine::Scene& scene) {
    engine::Canvas* canvas = engine::Canvas::Create(scene, "ReplayMark");
    canvas->SetSortOrder(1000);
    hoop::kit::Label(canvas->transform(), "ReplayMarkText", {0.0f, 0.0f}, {24.0f, 24.0f}, {240.0f, 60.0f},
                     "replay", 40.0f, hoop::kit::Colors::gold);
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

WindowedReplay::WindowedReplay(engine::Window& window, engine::Renderer& renderer,
                               engine::DevOverlay* overlay, const Options& options, std::uint64_t seed,
                               std::unique_ptr<Playback> playback)
    : window_(window),
      renderer_(renderer),
      options_(options),
      session_(std::make_unique<Session>(options, seed, std::move(playback))) {
    engine::Scene& scene = session_->scene();
    if (overlay && options.dev)
        renderer_.SetOverlay([overlay, &scene](glm::ivec2 size) { overlay->Draw(scene, size); });
    mark_ = AddMark(scene);
}

// The overlay draws this session's scene: it goes when the session does.
WindowedReplay::~WindowedReplay() {
    renderer_.SetOverlay({});
}

void WindowedReplay::Draw() {
    renderer_.Render(session_->scene(), window_.viewSize());
    renderer_.Present(window_.drawableSize(), window_.viewport());
    window_.SwapBuffers();
}

bool WindowedReplay::Frame() {
    Session& session = *session_;
    if (session.done() || controls_.quit || (options_.frames && played_ >= *options_.frames)) return false;
    Read(controls_, window_.PumpEvents(ignored_));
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
    // A paused replay is drawn still, at a calm pace; a running one as soon as a frame is due.
    if (ran > 0 || controls_.paused) Draw();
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
            std::fprintf(stderr, "hooprun: cannot write the screenshot '%s'\n",
                         options_.screenshotPath.c_str());
            return 1;
        }
    }
    return ReplayStatus(session);
}

}  // namespace app
