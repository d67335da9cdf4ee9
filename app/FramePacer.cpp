/*
 * Makes each frame last at least an interval chosen from vsync and idleness, counted from the end
 * of the previous wait.
 */
#include "app/FramePacer.h"

#include <thread>

#include "engine/platform/Window.h"

namespace app {

std::chrono::microseconds FramePacer::Interval(bool vsync, bool idle) {
    // Idle is tested first, so an idle frame takes 200,000 microseconds even with vsync on.
    if (idle) return std::chrono::microseconds(1'000'000 / kIdleRate);
    if (!vsync) return std::chrono::microseconds(1'000'000 / kActiveRate);
    return std::chrono::microseconds(0);
}

void FramePacer::Pace(engine::Window& window, bool idle) {
    const auto interval = Interval(window.vsync(), idle);
    const auto deadline = frameStart_ + interval;
    auto now = std::chrono::steady_clock::now();
    if (now < deadline) {
        if (idle)
            window.WaitForEvent(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
        else
            std::this_thread::sleep_until(deadline);
        now = std::chrono::steady_clock::now();
    }
    // The real time is kept, not the deadline, so a late frame is not followed by short ones.
    frameStart_ = now;
}

}  // namespace app
