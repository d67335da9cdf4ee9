#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hoop {

// The game's effect clips by name: the one list that the synthesised set and the sound player
// both carry, so a new effect is added in one place.
struct SoundClipList {
    using ClipArray = std::vector<engine::AudioClipRef>;

    engine::AudioClipRef click;
    ClipArray combo;  // rising notes; the caller picks the element
    ClipArray stairDestroy;
    engine::AudioClipRef colorChange;
    engine::AudioClipRef hitObstacle;
    engine::AudioClipRef hitSpikes;
    engine::AudioClipRef hitRingIn;
    engine::AudioClipRef missRing;
    engine::AudioClipRef whoosh;
    engine::AudioClipRef diamond;
    engine::AudioClipRef gameLose;
    engine::AudioClipRef gameWin;
};

}  // namespace hoop
