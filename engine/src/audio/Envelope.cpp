/*
 * Shapes loudness over time in four stages, attack, decay to the sustain level, hold and release,
 * with negative settings read as zero.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kBend = 4.0f;  // how much faster decay and release fall at their start

// 1 at u = 0 down to 0 at u = 1, exponential in between.
float Fall(float u) {
    // Taking off the floor and rescaling lands the curve on exactly 0 at u = 1, where exp(-4)
    // alone would leave about 0.018.
    static const float floor = std::exp(-kBend);
    return (std::exp(-kBend * u) - floor) / (1.0f - floor);
}

float Phase(float t, float length) {
    return length > 0 ? std::clamp(t / length, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

float Envelope::Length() const {
    return std::max(0.0f, attack) + std::max(0.0f, decay) + std::max(0.0f, hold) + std::max(0.0f, release);
}

float Envelope::Level(float t) const {
    const float a = std::max(0.0f, attack);
    const float d = std::max(0.0f, decay);
    const float h = std::max(0.0f, hold);
    const float r = std::max(0.0f, release);
    const float s = std::clamp(sustain, 0.0f, 1.0f);
    if (t <= 0 || t >= a + d + h + r) return 0;
    // The squared sine starts and ends with no slope, and passes 0.5 halfway through the attack.
    if (t < a) {
        const float rise = std::sin(0.5f * std::numbers::pi_v<float> * t / a);
        return rise * rise;
    }
    t -= a;
    if (t < d) return s + (1.0f - s) * Fall(Phase(t, d));
    t -= d;
    if (t < h) return s;
    t -= h;
    if (t < r) return s * Fall(Phase(t, r));
    return 0;
}

}  // namespace engine
