#pragma once
#include <string>

namespace engine {

// Where the preference store and saves live: $XDG_DATA_HOME/hooprun, else ~/.local/share/hooprun.
std::string DefaultDataFolder();

}  // namespace engine
