/*
 * Plays sound by mixing in SDL's audio callback, which runs Fill whenever the device wants more
 * samples. Open starts the subsystem, opens the device paused, sizes the mix buffer and only then
 * lets it run. The mixer is shared between the audio thread and the callers, so the public calls
 * hold a DeviceLock while they use it. Fill takes none, since SDL already holds that lock around
 * the callback.
 */
#include "sdlaudio/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Holds the device lock for one scope.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

// 1 gives 32767 and -1 gives -32767; clamping first keeps a louder mix from wrapping round to the
// opposite sign.
std::int16_t ToInt16(float sample) {
    return static_cast<std::int16_t>(std::lrintf(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(int bufferFrames, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // From here on the destructor balances SDL_InitSubSystem, also when opening the device fails
    // below.
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(bufferFrames, 64, 8192));
    want.callback = &SdlAudioOutput::Fill;
    // The callback keeps this raw address, which stays valid while the unique_ptr is handed on,
    // because the object itself does not move.
    want.userdata = output.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (output->device_ == 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    output->bufferFrames_ = have.samples;
    output->mix_.assign(static_cast<std::size_t>(have.samples) * 2, 0.0f);
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for a running callback to end, so Fill cannot touch the mixer or mix_ once
    // they are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A deferred clip is made before the device is locked, so that making it never holds up mixing.
void SdlAudioOutput::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (clip) clip->samples();
    DeviceLock lock(device_);
    mixer_.PlayOneShot(clip, volumeScale);
}

void SdlAudioOutput::PlayMusic(const AudioClipRef& clip, bool loop, float volume) {
    if (clip) clip->samples();
    DeviceLock lock(device_);
    mixer_.PlayMusic(clip, loop, volume);
}

void SdlAudioOutput::StopMusic() {
    DeviceLock lock(device_);
    mixer_.StopMusic();
}

bool SdlAudioOutput::IsMusicPlaying() const {
    DeviceLock lock(device_);
    return mixer_.musicPlaying();
}

void SdlAudioOutput::SetVolumes(float effects, float music) {
    DeviceLock lock(device_);
    mixer_.SetVolumes(effects, music);
}

std::size_t SdlAudioOutput::activeVoices() const {
    DeviceLock lock(device_);
    return mixer_.activeVoices();
}

float SdlAudioOutput::limiterGain() const {
    DeviceLock lock(device_);
    return mixer_.limiterGain();
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    std::size_t frames = static_cast<std::size_t>(std::max(0, bytes)) / (2 * sizeof(std::int16_t));
    // A request larger than mix_ is served in pieces: 1536 frames with a buffer of 1024 take
    // passes of 1024 and 512.
    const std::size_t chunk = output->mix_.size() / 2;
    while (frames > 0) {
        const std::size_t n = std::min(frames, chunk);
        output->mixer_.Mix(output->mix_.data(), n);
        for (std::size_t i = 0; i < n * 2; ++i) samples[i] = ToInt16(output->mix_[i]);
        samples += n * 2;
        frames -= n;
    }
}

}  // namespace engine
