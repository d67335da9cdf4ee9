/*
 * Builds clips from cleaned samples, or from a recipe that Deferred() stores and Make() later runs
 * to fill the same fields.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)) {
    // Drops a trailing partial frame, so the sample count divides by the channels: 5 stereo
    // samples become 4.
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
        // The samples just copied are complete, so a recipe still pending here must not replace
        // them.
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
        // Frees whatever the recipe captured, as the samples now live here.
        making_->recipe = nullptr;
    });
}

}  // namespace engine
