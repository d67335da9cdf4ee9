#pragma once
#include <string>

namespace engine {

// Where the preference store and saves live: $XDG_DATA_HOME/hooprun when that is an absolute path,
// else ~/.local/share/hooprun.
std::string DefaultDataFolder();

}  // namespace engine
