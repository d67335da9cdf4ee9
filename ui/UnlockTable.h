#pragma once
#include <vector>

namespace hoop {

// How a look is won: from a level on, or (levelUnlocked < 0) by one watched rewarded video or
// for a price in diamonds. One row a look, in the order of GameLook's skins and backdrops.
struct Unlock {
    int levelUnlocked = 0;
    int diamonds = 0;  // the price of a video choice; 0 for a level choice
};

// Spread over the first 30 levels, with a few looks kept for a video.
const std::vector<Unlock>& SkinUnlocks();
const std::vector<Unlock>& BackdropUnlocks();

}  // namespace hoop
