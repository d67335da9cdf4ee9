#include "engine/audio/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
constexpr float kNyquistShare = 0.45f;  // cutoffs are kept below this share of the sample rate

float ClampCutoff(float hz) {
    return std::clamp(std::isfinite(hz) ? hz : 1000.0f, 10.0f, kNyquistShare * AudioClip::kSampleRate);
}
}  // namespace

void StateVariableFilter::Tune(float cutoffHz) {
    // Retuning costs a tangent; a sweep moves less than a cent between samples, so skip those.
    if (std::fabs(cutoffHz - cutoff_) < cutoff_ * 0.0005f) return;
    cutoff_ = cutoffHz;
    const float g = std::tan(std::numbers::pi_v<float> * cutoffHz / AudioClip::kSampleRate);
    a1_ = 1.0f / (1.0f + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float StateVariableFilter::Process(float input, float cutoffHz) {
    Tune(ClampCutoff(cutoffHz));
    const float v3 = input - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
        case FilterMode::LowPass:
            return v2;
        case FilterMode::BandPass:
            return damping_ * v1;  // a gain of 1 at the centre, whatever the Q
        case FilterMode::HighPass:
            break;
    }
    return input - damping_ * v1 - v2;
}

OnePoleFilter::OnePoleFilter(FilterMode mode, float cutoffHz)
    : highPass_(mode == FilterMode::HighPass),
      coefficient_(1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * ClampCutoff(cutoffHz) /
                                   AudioClip::kSampleRate)) {}

float OnePoleFilter::Process(float input) {
    state_ += (input - state_) * coefficient_;
    return highPass_ ? input - state_ : state_;
}

}  // namespace engine
