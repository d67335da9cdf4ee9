/*
 * Mixes one-shot effects and music into an interleaved stereo buffer. The play and stop calls add
 * voices or start their fade-out; Mix advances each voice, marks finished ones done and limits the
 * sum. Done voices stay in the list until the next call that plays a sound or stops the music
 * sweeps them out.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"

namespace engine {

namespace {
constexpr float kReleaseSeconds = 0.15f;
constexpr float kFadeStep = 1.0f / (AudioMixer::kFadeSeconds * AudioClip::kSampleRate);
// Room for voices that are fading out after giving way, and for the music and its fading tail.
constexpr std::size_t kVoiceRoom = AudioMixer::kMaxVoices * 2 + 4;

bool Playable(const AudioClipRef& clip) {
    return clip && !clip->empty();
}
}  // namespace

// The factor is applied once per frame, so after 0.15 seconds without a new peak the limiter's
// reduction has fallen to about 37% of its value.
AudioMixer::AudioMixer() : release_(std::exp(-1.0f / (kReleaseSeconds * AudioClip::kSampleRate))) {
    voices_.reserve(kVoiceRoom);
}

void AudioMixer::DropFinished() {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.done; }),
                  voices_.end());
}

void AudioMixer::FadeOut(Voice& voice) const {
    if (voice.fadeStep >= 0) voice.fadeStep = -kFadeStep;
}

void AudioMixer::PlayOneShot(const AudioClipRef& clip, float gain) {
    gain = SanitizeVolume(gain);
    if (!Playable(clip) || gain <= 0) return;
    DropFinished();
    std::size_t sounding = 0;
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (v.music || v.fadeStep < 0) continue;
        ++sounding;
        if (!oldest || v.position > oldest->position) oldest = &v;
    }
    // Position counts the frames played, so the voice furthest in gives way. It fades rather than
    // stopping dead, which would click, and meanwhile takes a slot beyond kMaxVoices.
    if (sounding >= kMaxVoices && oldest) FadeOut(*oldest);
    // Staying within the reserved room means push_back never reallocates.
    if (voices_.size() >= kVoiceRoom) return;
    Voice voice;
    voice.clip = clip;
    voice.gain = gain;
    voices_.push_back(std::move(voice));
}

void AudioMixer::PlayMusic(const AudioClipRef& clip, bool loop, float volume) {
    if (!Playable(clip)) return;
    // The old music fades out while the new one rises from 0, so the two overlap as a crossfade.
    StopMusic();
    if (voices_.size() >= kVoiceRoom) return;
    Voice voice;
    voice.clip = clip;
    voice.gain = SanitizeVolume(volume);
    voice.music = true;
    voice.loop = loop;
    voice.fade = 0;
    voice.fadeStep = kFadeStep;
    voices_.push_back(std::move(voice));
}

void AudioMixer::StopMusic() {
    DropFinished();
    for (Voice& v : voices_)
        if (v.music) FadeOut(v);
}

bool AudioMixer::musicPlaying() const {
    // False as soon as the fade-out starts, even while the tail is still heard.
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return v.music && !v.done && v.fadeStep >= 0; });
}

void AudioMixer::SetVolumes(float effects, float music) {
    effectsVolume_ = SanitizeVolume(effects);
    musicVolume_ = SanitizeVolume(music);
}

std::size_t AudioMixer::activeVoices() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.music && !v.done; }));
}

void AudioMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    for (Voice& v : voices_)
        if (!v.done) MixVoice(v, out, frames);
    Limit(out, frames);
}

void AudioMixer::MixVoice(Voice& voice, float* out, std::size_t frames) const {
    const AudioClip& clip = *voice.clip;
    const std::size_t length = clip.frameCount();
    const float master = voice.music ? musicVolume_ : effectsVolume_;
    for (std::size_t i = 0; i < frames; ++i) {
        // Tested before reading, so a clip ending exactly with the buffer is marked done only by
        // the next Mix.
        if (voice.position >= length) {
            if (!voice.loop) {
                voice.done = true;
                return;
            }
            voice.position = 0;
        }
        if (voice.fadeStep != 0) {
            voice.fade = std::clamp(voice.fade + voice.fadeStep, 0.0f, 1.0f);
            if (voice.fade <= 0) {
                voice.done = true;
                return;
            }
            if (voice.fade >= 1) voice.fadeStep = 0;
        }
        const float gain = voice.gain * voice.fade * master;
        out[i * 2] += clip.Sample(voice.position, 0) * gain;
        out[i * 2 + 1] += clip.Sample(voice.position, 1) * gain;
        ++voice.position;
    }
}

void AudioMixer::Limit(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float& left = out[i * 2];
        float& right = out[i * 2 + 1];
        if (reduction_ > 0) {
            reduction_ *= release_;
            // Ends the exponential tail, so the gain returns to exactly 1.
            if (reduction_ < 1e-5f) reduction_ = 0;
        }
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // Attack is immediate: a peak of 2 with no reduction gets a gain of kCeiling / 2 and lands
        // on kCeiling. Both channels share the gain, which keeps the stereo balance.
        if (peak * (1.0f - reduction_) > kCeiling) reduction_ = 1.0f - kCeiling / peak;
        const float gain = 1.0f - reduction_;
        left *= gain;
        right *= gain;
    }
}

}  // namespace engine
