#include "engine/storage/DataFolder.h"

#include <cstdlib>

namespace engine {

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hooprun";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/hooprun";
    return "./hooprun-data";
}

}  // namespace engine
