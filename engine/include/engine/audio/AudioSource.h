#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// A sound source on a scene object, over the installed AudioOutput. One-shots go to the output's
// effects source and mix over each other; Play() puts the source's own clip on the output's one
// music source. Destroying the source stops the music it started.
class AudioSource : public Component {
  public:
    AudioClipRef clip;  // what Play() starts
    // Makes `clip` at the first Play() while it is empty: a long clip that may never be asked
    // for costs nothing until it is.
    std::function<AudioClipRef()> makeClip;
    bool loop = false;
    float volume = 1;  // 0..1, applied to everything the source plays

    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1) const;
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnDestroy() override;

  private:
    static inline const AudioSource* musicOwner_ = nullptr;  // the source that started the music
};

}  // namespace engine
