#pragma once
#include <cstddef>
#include <deque>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The output of headless runs and tests: plays nothing and remembers what it was asked.
// Music counts as playing from PlayMusic until StopMusic, looping or not, since no time passes
// here. Only the latest one-shots are kept so that a long soak run stays small. It never reads
// a clip, so a deferred one it is given stays unmade.
class SilentAudioOutput : public AudioOutput {
  public:
    static constexpr std::size_t kKeptOneShots = 1024;

    struct OneShot {
        AudioClipRef clip;
        float volumeScale;
    };

    void PlayOneShot(const AudioClipRef& clip, float volumeScale) override;
    void PlayMusic(const AudioClipRef& clip, bool loop, float volume) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return musicPlaying_; }
    void SetVolumes(float effects, float music) override;

    const std::deque<OneShot>& oneShots() const { return oneShots_; }
    std::size_t oneShotCount() const { return oneShotCount_; }  // every one-shot so far
    const AudioClipRef& music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }
    float musicVolume() const { return musicVolume_; }
    int musicStarts() const { return musicStarts_; }
    int musicStops() const { return musicStops_; }
    float effectsMasterVolume() const { return effectsMaster_; }
    float musicMasterVolume() const { return musicMaster_; }

  private:
    std::deque<OneShot> oneShots_;
    std::size_t oneShotCount_ = 0;
    AudioClipRef music_;
    bool musicLoops_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    int musicStarts_ = 0;
    int musicStops_ = 0;
    float effectsMaster_ = 1;
    float musicMaster_ = 1;
};

}  // namespace engine
