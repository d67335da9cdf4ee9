#pragma once
#include <functional>

namespace engine {

// Runs `frame` once a frame until it returns false, then `finish`, whose value is the run's
// status. The game's windowed runs go through it, so that one frame function serves the desktop
// and the browser alike:
// - The desktop: a plain loop (the frame paces itself), and RunFrames returns the status.
// - The browser: the page calls `frame` at each animation frame and RunFrames never returns to
//   its caller, whose locals stay where they are meanwhile (the stack is kept, not unwound);
//   after the last frame, `finish` runs and its status goes to the page's Module.onGameEnd.
int RunFrames(const std::function<bool()>& frame, const std::function<int()>& finish);

}  // namespace engine
