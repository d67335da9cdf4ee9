#pragma once
#include "audio/SoundClipList.h"

namespace hoop {

// Every clip of the game, synthesised once per process on first use and shared from then on.
// The music loop, by far the dearest to make (a quarter of a second), is made only for a player
// who has music on: on a worker thread from PrepareMusic(), so that starting a run does not stall.
struct SoundClips : SoundClipList {
    static const SoundClips& Shared();
    // Starts making the music loop in the background, unless it is made or under way.
    static void PrepareMusic();
    // The music loop; waits for it if it is still being made.
    static const engine::AudioClipRef& Music();
};

}  // namespace hoop
