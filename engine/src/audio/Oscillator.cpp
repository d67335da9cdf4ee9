/*
 * Generates periodic waves one sample at a time and converts note numbers to frequencies. An
 * Oscillator keeps its phase in cycles, from 0 up to but not including 1, and Next reads the wave
 * there before moving on. Sines come from an interpolated table, and the jumps of square and saw
 * waves are smoothed to reduce aliasing.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
constexpr int kTableSize = 4096;

// The table has one entry beyond the full cycle, so interpolation from the last index can read
// index + 1 without wrapping.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
        return t;
    }();
    return table;
}

// Smooths a unit jump at phase 0 of a wave advancing `step` cycles a sample.
float PolyBlep(float phase, float step) {
    // Just after the jump the correction runs from -1 back to 0. With a step of 0 neither branch
    // is taken, so nothing divides by zero.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
}  // namespace

float SineOfCycles(float cycles) {
    // Whole cycles come off by truncation, which is much cheaper than floor() on plain x86-64.
    if (!(std::fabs(cycles) < 1e6f)) cycles = std::isfinite(cycles) ? std::fmod(cycles, 1.0f) : 0.0f;
    // Truncation goes towards zero, so -0.25 stays negative and becomes 0.75 on the next line,
    // which is table position 3072.
    float wrapped = cycles - static_cast<float>(static_cast<int>(cycles));
    if (wrapped < 0) wrapped += 1.0f;
    if (!(wrapped < 1.0f)) wrapped = 0;  // rounding of tiny negatives
    const float position = wrapped * kTableSize;
    const int index = static_cast<int>(position);
    const float frac = position - static_cast<float>(index);
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * frac;
}

Oscillator::Oscillator(Wave wave, float phase)
    : wave_(wave), phase_(std::isfinite(phase) ? phase - std::floor(phase) : 0.0f) {
    if (!(phase_ < 1.0f)) phase_ = 0;
}

float Oscillator::Next(float frequency) {
    constexpr float kPerSample = 1.0f / AudioClip::kSampleRate;
    const float step = std::min(std::fabs(frequency) * kPerSample, 0.5f);
    float value = 0;
    switch (wave_) {
        case Wave::Sine:
            value = SineOfCycles(phase_);
            break;
        case Wave::Triangle:
            // In step with the sine: 0 at the start, peak at a quarter cycle.
            value = phase_ < 0.25f   ? 4.0f * phase_
                    : phase_ < 0.75f ? 2.0f - 4.0f * phase_
                                     : 4.0f * phase_ - 4.0f;
            break;
        case Wave::Square: {
            value = phase_ < 0.5f ? 1.0f : -1.0f;
            value += PolyBlep(phase_, step);
            // The square falls at half a cycle. Shifting the phase by half puts that edge at 0,
            // where PolyBlep expects it.
            float half = phase_ + 0.5f;
            if (half >= 1.0f) half -= 1.0f;
            value -= PolyBlep(half, step);
            break;
        }
        case Wave::Saw:
            value = 2.0f * phase_ - 1.0f - PolyBlep(phase_, step);
            break;
    }
    phase_ += step;
    if (phase_ >= 1.0f) phase_ -= static_cast<float>(static_cast<int>(phase_));
    return value;
}

// Note 69 is 440 Hz, and 12 notes up or down double or halve it: 81 gives 880 and 57 gives 220.
float NoteHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

}  // namespace engine
