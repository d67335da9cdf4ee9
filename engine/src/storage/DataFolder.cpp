#include "engine/storage/DataFolder.h"

#include <cstdlib>

namespace engine {

std::string DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid and to be ignored, or the store would follow the
    // current folder around.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/hooprun";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/hooprun";
    return "./hooprun-data";
}

}  // namespace engine
