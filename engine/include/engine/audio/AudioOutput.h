#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where the game's sound goes: one effects source that plays one-shots over each other, each
// with its own volume scale, and one music source that plays a single clip, looping if asked.
//
// Rules:
// - Main thread only. An implementation that mixes on another thread does its own locking.
// - Clips are held by reference for as long as they sound, so a caller may drop its own.
// - A null or empty clip and a volume that is not a finite number >= 0 are ignored, not errors.
// - Headless runs and tests keep the silent output, the default; the app installs the device
//   output when it has a window. Game code only ever talks to Current().
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    virtual void PlayOneShot(const AudioClipRef& clip, float volumeScale) = 0;
    // Replaces whatever music plays with `clip` from its start, at `volume` (0..1).
    virtual void PlayMusic(const AudioClipRef& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    // Master volumes of the two sources (0..1, default 1), on top of each play's own volume.
    virtual void SetVolumes(float effects, float music) = 0;

    // Makes `output` the process's output and hands back the previous one; null installs a
    // fresh silent output.
    static std::unique_ptr<AudioOutput> Install(std::unique_ptr<AudioOutput> output);
    static AudioOutput& Current();
};

// A volume from a caller: anything negative or not finite counts as silence.
float SanitizeVolume(float volume);

}  // namespace engine
