#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

// The sound device, through SDL: 44100 Hz, stereo, 16-bit, mixed by an AudioMixer in SDL's audio
// callback. Which device SDL uses follows SDL_AUDIODRIVER (the "disk" driver writes the samples
// to SDL_DISKAUDIOFILE, which is how tests hear it).
//
// Rules:
// - Only the app makes one, and only when it has a window: headless runs open no device.
//   Game code reaches it through AudioOutput::Current().
// - Every call locks the device for as long as it touches the mixer, never longer.
// - Destroy it before SDL_Quit: it closes the device and leaves SDL's audio subsystem.
class SdlAudioOutput : public AudioOutput {
  public:
    // Opens the default device; null (with the reason in `error`) when there is none.
    static std::unique_ptr<SdlAudioOutput> Open(int bufferFrames = 1024, std::string* error = nullptr);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void PlayOneShot(const AudioClipRef& clip, float volumeScale) override;
    void PlayMusic(const AudioClipRef& clip, bool loop, float volume) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetVolumes(float effects, float music) override;

    std::size_t activeVoices() const;  // one-shots still sounding
    float limiterGain() const;         // 1 once the limiter has let go
    int bufferFrames() const { return bufferFrames_; }

  private:
    SdlAudioOutput() = default;
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int bufferFrames_ = 0;
    AudioMixer mixer_;
    std::vector<float> mix_;  // one callback's frames, made before the device runs
};

}  // namespace engine
