/*
 * Settles the video driver from the environment and the screenshot option, without calling SDL.
 */
#include "app/VideoDriver.h"

#include <cstdlib>

namespace app {

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set but empty counts as unset.
    return value && *value;
}

}  // namespace

bool PrepareVideoDriver(const Options& options) {
    if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
    if (options.screenshotPath.empty()) return false;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return true;
}

}  // namespace app
