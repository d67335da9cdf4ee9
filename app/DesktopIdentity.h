#pragma once
#include <string>

namespace app {

// The game's name on the desktop: the same reverse-DNS id names its desktop entry, metainfo
// and icons.
inline constexpr const char* kAppId = "io.github.hooprun.HoopRun";

// The window icon: the first PNG found in the game's data folder or the hicolor icon theme,
// beside the executable (<exe>/../share) and then under the install prefix; empty when none is.
std::string FindWindowIcon();

}  // namespace app
