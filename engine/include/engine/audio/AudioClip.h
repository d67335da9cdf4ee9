#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named sound held in memory: mono or stereo float samples at 44100 Hz, interleaved by channel.
// A clip never changes once made, so it is shared between the game and the output by reference.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // `channels` is 1 or 2 (anything else reads as mono). A trailing partial frame is dropped and
    // samples that are not finite become 0, so a clip from bad data is still safe to play.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    static AudioClip FromInt16(std::string name, int channels, const std::vector<std::int16_t>& samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float duration() const { return static_cast<float>(frameCount()) / kSampleRate; }
    bool empty() const { return samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }

    // Channel 0 (left) or 1 (right) of a frame; a mono clip gives its one channel for both.
    float Sample(std::size_t frame, int channel) const {
        return channels_ == 1 ? samples_[frame] : samples_[frame * 2 + (channel > 0 ? 1 : 0)];
    }

  private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
