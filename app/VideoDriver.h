#pragma once
#include <string>

namespace app {

// Before a window is opened: tells whether there is a display to open it on. SDL's offscreen
// driver is used only when SDL_VIDEODRIVER names it; otherwise SDL is held to the drivers of the
// display the session names (DISPLAY, WAYLAND_DISPLAY), because when that display cannot be
// opened SDL would quietly fall back to its offscreen driver and the game would run unseen for
// ever. False without any of the three.
bool PrepareVideoDriver();
// The display SDL opens the window on, as the session names it (":0", "wayland-0"); empty when
// SDL_VIDEODRIVER chose a driver of another kind.
std::string DisplayName();

}  // namespace app
