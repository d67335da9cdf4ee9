#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/IdleFrames.h"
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
// `lastAttempt`: only the run's last level attempt (or challenge) is shown, from its start to a
// moment after its outcome; what came before it (the menu, screens, earlier attempts) is played
// through unseen.
class WindowedReplay {
  public:
    WindowedReplay(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
                   const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback,
                   bool lastAttempt = false);
    ~WindowedReplay();
    WindowedReplay(const WindowedReplay&) = delete;
    WindowedReplay& operator=(const WindowedReplay&) = delete;

    // One window frame: the recorded frames that are due, then the drawing. False once it ended.
    bool Frame();
    // Writes the screenshot, if asked; 1 when the run parted from the recording, the screenshot
    // could not be written or an output was lost, else 0.
    int Finish();

    struct Controls {
        bool paused = false;
        bool step = false;
        bool quit = false;
        int speed = 1;
    };

  private:
    // True while the frame went to playing through to the last attempt unseen.
    bool Skip();

    engine::Window& window_;
    engine::Renderer& renderer_;
    engine::DevOverlay* overlay_;
    Options options_;
    std::unique_ptr<Session> session_;
    engine::GameObject* mark_ = nullptr;
    engine::Input ignored_;  // the window's finger is not the game's now: the recording's is
    Controls controls_;
    IdleFrames idleFrames_;
    bool lastAttempt_;
    bool skipping_;
    std::optional<double> outcomeAt_;  // game time at which the last attempt was over
    double owed_ = 0.0;                // recorded seconds due to be played
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::int64_t played_ = 0;
};

// A played back session is still before its recording's last attempt: it has counted fewer
// attempts than the recording's end. A recording that counts none (made by hand) has no last
// attempt to go to.
bool BeforeLastAttempt(const Session& session);
// The recording's last attempt is over in the played back session: its outcome is in (or it was
// given up) and the menu is back, after the end screen with its revive and skip offers.
bool LastAttemptOver(const Session& session);

}  // namespace app
