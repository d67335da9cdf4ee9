/*
 * Narrows SDL's choice of video driver through the environment, then reads the same variables back
 * to name the display, so PrepareVideoDriver must run before SDL starts video and before
 * DisplayName.
 */
#include "app/VideoDriver.h"

#include <cstdlib>

namespace app {

namespace {

// Unset and empty variables both come back empty, since a null pointer cannot become a
// std::string.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool PrepareVideoDriver() {
    if (!Variable("SDL_VIDEODRIVER").empty()) return true;
    const bool x11 = !Variable("DISPLAY").empty();
    const bool wayland = !Variable("WAYLAND_DISPLAY").empty();
    if (!x11 && !wayland) return false;
    // SDL's own order: X11 first where both are there.
    setenv("SDL_VIDEODRIVER", x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland", 1);
    return true;
}

std::string DisplayName() {
    const std::string drivers = Variable("SDL_VIDEODRIVER");
    // For "x11,wayland" with DISPLAY ":0" this gives ":0".
    if (drivers.find("x11") != std::string::npos && !Variable("DISPLAY").empty()) return Variable("DISPLAY");
    if (drivers.find("wayland") != std::string::npos) return Variable("WAYLAND_DISPLAY");
    return {};
}

}  // namespace app
