#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)) {
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    for (float& s : samples_)
        if (!std::isfinite(s)) s = 0.0f;
}

AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name()), channels_(other.channels()), samples_(other.samples()) {}

AudioClip& AudioClip::operator=(const AudioClip& other) {
    if (this != &other) {
        name_ = other.name();
        channels_ = other.channels();
        samples_ = other.samples();
        making_.reset();
    }
    return *this;
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::function<AudioClip()> recipe) {
    auto clip = std::make_shared<AudioClip>();
    clip->making_ = std::make_unique<Making>();
    clip->making_->recipe = std::move(recipe);
    return clip;
}

void AudioClip::Make() const {
    making_->made.Ensure([this] {
        AudioClip clip = making_->recipe();
        name_ = clip.name();
        channels_ = clip.channels();
        samples_ = std::move(clip.samples_);
        making_->recipe = nullptr;
    });
}

AudioClip AudioClip::FromInt16(std::string name, int channels, const std::vector<std::int16_t>& samples) {
    std::vector<float> converted(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) converted[i] = static_cast<float>(samples[i]) / 32768.0f;
    return AudioClip(std::move(name), channels, std::move(converted));
}

}  // namespace engine
