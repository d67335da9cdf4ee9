#pragma once
#include "app/CommandLine.h"

namespace app {

// Before a window is opened: picks SDL's offscreen driver for a screenshot run without a display,
// and otherwise tells whether there is a display to open a window on. Without one (no DISPLAY, no
// WAYLAND_DISPLAY and no SDL_VIDEODRIVER of the user's) SDL would quietly fall back to its
// offscreen driver and the game would run unseen for ever.
bool PrepareVideoDriver(const Options& options);

}  // namespace app
