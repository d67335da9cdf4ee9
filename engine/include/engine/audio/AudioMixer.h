#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Mixes the two sources into stereo float frames at 44100 Hz: any number of one-shots (up to a
// voice limit) and one music clip. The sum goes through a limiter with an instant attack and a
// slow release, so a pile-up of effects ducks for a moment instead of clipping; below the
// ceiling the mix passes untouched.
//
// Not thread-safe: the device output locks around every call. Mix() never allocates and never
// releases a clip; voices that end are dropped by the next call from the main thread.
class AudioMixer {
  public:
    static constexpr std::size_t kMaxVoices = 32;  // one-shots at once; the oldest gives way
    static constexpr float kCeiling = 0.89f;       // about -1 dBFS
    static constexpr float kFadeSeconds = 0.01f;   // music start and stop, a voice that gives way

    AudioMixer();

    void PlayOneShot(const AudioClipRef& clip, float gain);
    void PlayMusic(const AudioClipRef& clip, bool loop, float volume);
    void StopMusic();
    bool musicPlaying() const;
    void SetVolumes(float effects, float music);

    // Writes the next `frames` frames, left and right interleaved, over `out`.
    void Mix(float* out, std::size_t frames);

    std::size_t activeVoices() const;  // one-shots still sounding
    float limiterGain() const { return 1.0f - reduction_; }

  private:
    struct Voice {
        AudioClipRef clip;
        std::size_t position = 0;
        float gain = 1;
        float fade = 1;
        float fadeStep = 0;  // per frame; negative while fading out
        bool music = false;
        bool loop = false;
        bool done = false;
    };

    void DropFinished();
    void FadeOut(Voice& voice) const;
    void MixVoice(Voice& voice, float* out, std::size_t frames) const;
    void Limit(float* out, std::size_t frames);

    std::vector<Voice> voices_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    float reduction_ = 0;  // how far the limiter holds the gain under 1
    float release_;        // share of the reduction kept from one frame to the next
};

}  // namespace engine
