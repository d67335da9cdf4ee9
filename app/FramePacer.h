#pragma once
#include <chrono>

namespace engine {
class Window;
}

namespace app {

// Keeps a windowed run from spinning a core: frames are at most 60 a second when the swap does
// not wait for the display, and a few a second while the game is paused, minimised or in the
// background, where a waiting frame still wakes at once for the player's input.
class FramePacer {
  public:
    static constexpr int kActiveRate = 60;  // frames a second without vsync
    static constexpr int kIdleRate = 5;     // frames a second while nothing moves

    // The shortest time a frame may take; zero when the swap itself paces the frames.
    static std::chrono::microseconds Interval(bool vsync, bool idle);

    // Waits out the rest of the frame that began at the previous call.
    void Pace(engine::Window& window, bool idle);

  private:
    std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
};

}  // namespace app
