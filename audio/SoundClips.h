#pragma once
#include "audio/SoundClipList.h"

namespace hoop {

// Every clip of the game, shared from then on; each effect is synthesised the first time an output
// reads it (engine::AudioClip::Deferred), so a silent run makes none.
// The music loop, by far the dearest to make (a quarter of a second), is made only for a player
// who has music on: on a worker thread from PrepareMusic(), so that starting a run does not stall
// (where there are no helper threads, by PrepareMusic itself).
struct SoundClips : SoundClipList {
    static const SoundClips& Shared();
    // Starts making the music loop in the background, unless it is made or under way.
    static void PrepareMusic();
    // The music loop; waits for it if it is still being made.
    static const engine::AudioClipRef& Music();
};

}  // namespace hoop
