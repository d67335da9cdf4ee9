#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

std::string DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid and to be ignored, or the store would follow the
    // current folder around; so would a relative HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/hooprun";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : "/tmp";
    }
    return std::string(home) + "/.local/share/hooprun";
}

}  // namespace engine
