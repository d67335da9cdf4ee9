#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// The screens --show can open over the menu at start, for screenshots and a look around.
const std::vector<std::string>& ShowableScreens();

// Opens the named screen as its menu button would; "backgrounds" is the skins screen on its
// backdrops tab, and "challenges" with a challenge given opens that challenge's pop-up too.
// Call it once the menu is up (after the first frame).
void ShowScreen(const std::string& name, std::optional<int> challenge);

}  // namespace app
