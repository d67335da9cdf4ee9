#include "engine/audio/SilentAudioOutput.h"

namespace engine {

namespace {
// A deferred clip not yet made counts as playable: reading it to know would make it, and
// nothing here ever listens to it.
bool Ignored(const AudioClipRef& clip) {
    return !clip || (clip->made() && clip->empty());
}
}  // namespace

void SilentAudioOutput::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (Ignored(clip)) return;
    ++oneShotCount_;
    oneShots_.push_back({clip, SanitizeVolume(volumeScale)});
    if (oneShots_.size() > kKeptOneShots) oneShots_.pop_front();
}

void SilentAudioOutput::PlayMusic(const AudioClipRef& clip, bool loop, float volume) {
    if (Ignored(clip)) return;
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
