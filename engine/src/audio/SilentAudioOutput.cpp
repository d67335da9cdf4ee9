/*
 * Makes no sound but records the requests it gets, keeping the latest one-shots, the music state
 * and running counts that can be read back.
 */
#include "engine/audio/SilentAudioOutput.h"

namespace engine {

void SilentAudioOutput::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip || clip->empty()) return;
    ++oneShotCount_;
    oneShots_.push_back({clip, SanitizeVolume(volumeScale)});
    // The oldest entry goes first, while oneShotCount_ still counts it.
    if (oneShots_.size() > kKeptOneShots) oneShots_.pop_front();
}

void SilentAudioOutput::PlayMusic(const AudioClipRef& clip, bool loop, float volume) {
    if (!clip || clip->empty()) return;
    music_ = clip;
    musicLoops_ = loop;
    musicVolume_ = SanitizeVolume(volume);
    musicPlaying_ = true;
    ++musicStarts_;
}

// Counts the call even if nothing was playing.
void SilentAudioOutput::StopMusic() {
    musicPlaying_ = false;
    ++musicStops_;
}

void SilentAudioOutput::SetVolumes(float effects, float music) {
    effectsMaster_ = SanitizeVolume(effects);
    musicMaster_ = SanitizeVolume(music);
}

}  // namespace engine
