#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

#include "app/CommandLine.h"
#include "app/Playback.h"
#include "engine/input/Input.h"

namespace engine {
class DevOverlay;
class GameObject;
class Renderer;
class Window;
}  // namespace engine

namespace app {

class Session;

// A recording played back in the window at its own speed, with the HUD and a small "replay"
// mark. Keys: space pauses and resumes, '.' (or the right arrow) steps one frame while paused,
// 1, 2 and 4 set the speed, q or Escape ends it; closing the window ends it too. It ends by
// itself when the recording is played out. The developers' overlay, when there is one, is drawn
// over it as over a live run. Driven a frame at a time (see engine::RunFrames).
class WindowedReplay {
  public:
    WindowedReplay(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
                   const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback);
    ~WindowedReplay();
    WindowedReplay(const WindowedReplay&) = delete;
    WindowedReplay& operator=(const WindowedReplay&) = delete;

    // One window frame: the recorded frames that are due, then the drawing. False once it ended.
    bool Frame();
    // Writes the screenshot, if asked; 1 when the run parted from the recording (or the
    // screenshot could not be written), else 0.
    int Finish();

    struct Controls {
        bool paused = false;
        bool step = false;
        bool quit = false;
        int speed = 1;
    };

  private:
    void Draw();

    engine::Window& window_;
    engine::Renderer& renderer_;
    Options options_;
    std::unique_ptr<Session> session_;
    engine::GameObject* mark_ = nullptr;
    engine::Input ignored_;  // the window's finger is not the game's now: the recording's is
    Controls controls_;
    double owed_ = 0.0;  // recorded seconds due to be played
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::int64_t played_ = 0;
};

}  // namespace app
