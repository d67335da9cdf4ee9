#pragma once
#include <string>

namespace engine {

// Where the preference store and saves live: $XDG_DATA_HOME/hooprun when that is an absolute path,
// else ~/.local/share/hooprun (the account's home when HOME is not an absolute path either).
std::string DefaultDataFolder();

}  // namespace engine
