/*
 * Plays clips through the current output and marks the source that last started music, so Stop and
 * isPlaying act for that source alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) const {
    // Each factor is cleaned before multiplying, or two negative volumes would give a positive
    // product.
    AudioOutput::Current().PlayOneShot(oneShot, SanitizeVolume(volumeScale) * SanitizeVolume(volume));
}

void AudioSource::Play() {
    if (!clip && makeClip) clip = makeClip();
    if (!clip || clip->empty()) return;
    AudioOutput::Current().PlayMusic(clip, loop, volume);
    musicOwner_ = this;
}

void AudioSource::Stop() {
    if (musicOwner_ != this) return;
    AudioOutput::Current().StopMusic();
    musicOwner_ = nullptr;
}

bool AudioSource::isPlaying() const {
    return musicOwner_ == this && AudioOutput::Current().IsMusicPlaying();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
