#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/FirstRead.h"

namespace engine {

// A named sound held in memory: mono or stereo float samples at 44100 Hz, interleaved by channel.
// A clip never changes once made, so it is shared between the game and the output by reference.
// A deferred clip is made by its recipe the first time anything reads it (its name, length or
// samples), on whichever thread that is, the others waiting: an output that never reads what it
// is given, as the silent one, never pays for making it. Outputs that sound read a clip when
// they are handed it, on the caller's thread, before any mixing.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    AudioClip(const AudioClip& other);
    AudioClip& operator=(const AudioClip& other);
    AudioClip(AudioClip&&) noexcept = default;
    AudioClip& operator=(AudioClip&&) noexcept = default;
    // `channels` is 1 or 2 (anything else reads as mono). A trailing partial frame is dropped and
    // samples that are not finite become 0, so a clip from bad data is still safe to play.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    static std::shared_ptr<const AudioClip> Deferred(std::function<AudioClip()> recipe);

    const std::string& name() const {
        EnsureMade();
        return name_;
    }
    int channels() const {
        EnsureMade();
        return channels_;
    }
    std::size_t frameCount() const {
        EnsureMade();
        return samples_.size() / static_cast<std::size_t>(channels_);
    }
    float duration() const { return static_cast<float>(frameCount()) / kSampleRate; }
    bool empty() const {
        EnsureMade();
        return samples_.empty();
    }
    const std::vector<float>& samples() const {
        EnsureMade();
        return samples_;
    }
    bool made() const { return !making_ || making_->made.done(); }

    // Channel 0 (left) or 1 (right) of a frame; a mono clip gives its one channel for both.
    // For the mixer's inner loop, so it does not make a deferred clip: read its length first.
    float Sample(std::size_t frame, int channel) const {
        return channels_ == 1 ? samples_[frame] : samples_[frame * 2 + (channel > 0 ? 1 : 0)];
    }

  private:
    struct Making {
        std::function<AudioClip()> recipe;
        FirstRead made;
    };
    void EnsureMade() const {
        if (!made()) Make();
    }
    void Make() const;

    mutable std::string name_;
    mutable int channels_ = 1;
    mutable std::vector<float> samples_;
    std::unique_ptr<Making> making_;  // only while deferred
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
