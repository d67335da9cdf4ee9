/*
 * Turns float or 16-bit samples into clip data that holds only whole frames and finite values; the
 * 16-bit path scales first, then goes through the same constructor.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)) {
    // Cuts an incomplete last frame: 7 stereo samples become 6.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    for (float& s : samples_)
        if (!std::isfinite(s)) s = 0.0f;
}

AudioClip AudioClip::FromInt16(std::string name, int channels, const std::vector<std::int16_t>& samples) {
    std::vector<float> converted(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) converted[i] = static_cast<float>(samples[i]) / 32768.0f;
    return AudioClip(std::move(name), channels, std::move(converted));
}

}  // namespace engine
