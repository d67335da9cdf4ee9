#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hoop::recipes {

// How each of the game's sounds is made, synthesised in code. Every one-shot starts and ends in
// silence, has no DC and peaks below full scale; the music joins its own start seamlessly.

inline constexpr std::size_t kComboNotes = 8;
inline constexpr std::size_t kStairVariants = 4;

engine::AudioClip Click();
// Rising notes of a major scale, lowest first (kComboNotes): a run of pick-ups climbs it.
std::vector<engine::AudioClip> Combo();
// Breaking obstacles (kStairVariants), each variant a little different in pitch and debris.
std::vector<engine::AudioClip> StairDestroy();
engine::AudioClip ColorChange();
engine::AudioClip HitObstacle();
engine::AudioClip HitSpikes();
engine::AudioClip HitRingIn();
engine::AudioClip MissRing();
engine::AudioClip Whoosh();
engine::AudioClip Diamond();
engine::AudioClip GameLose();
engine::AudioClip GameWin();
// The background loop: 16 bars at 120 beats a minute, 32 seconds, stereo.
engine::AudioClip Music();

}  // namespace hoop::recipes
