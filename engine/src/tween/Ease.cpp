/*
 * Computes easing curves as plain functions without state. EvaluateEase settles the two ends
 * itself, scales the time to a fraction x strictly between 0 and 1, and picks the curve for it.
 * Many of the out and in-out curves are built from their "in" curve by mirroring, while elastic
 * and back also take the overshoot, and elastic the period. EasedValue applies the result to a
 * pair of numbers.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas that each end at 1, with low points at 0, 0.75, 0.9375 and 0.984375. They join
// without a step because k is d squared: at x = 1/d, k * x * x is 1. For x = 0.5 the second piece
// applies and gives 0.015625 + 0.75 = 0.765625.
float OutBounce(float x) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (x < 1.0f / d) return k * x * x;
    if (x < 2.0f / d) {
        x -= 1.5f / d;
        return k * x * x + 0.75f;
    }
    if (x < 2.5f / d) {
        x -= 2.25f / d;
        return k * x * x + 0.9375f;
    }
    x -= 2.625f / d;
    return k * x * x + 0.984375f;
}

float InBounce(float x) {
    return 1.0f - OutBounce(1.0f - x);
}

// The phase shift that makes an elastic wave of amplitude `a` pass through the curve's end point.
// Amplitudes below 1 cannot reach it and are raised to 1.
float ElasticShift(float& a, float period) {
    // `a` is a reference so that the caller's wave uses the raised amplitude too. A quarter period
    // is what the formula below gives for a = 1.
    if (a < 1.0f) {
        a = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / a);
}

// The period is in the same unit as `duration`, since the wave runs over x * duration; zero
// selects a share of the duration.
float Elastic(Ease ease, float x, float duration, float a, float period) {
    if (ease == Ease::InOutElastic) {
        if (period == 0.0f) period = duration * 0.45f;
        const float s = ElasticShift(a, period);
        // Now x runs from -1 to 1. At 0 the shift makes a * wave equal -1, so both halves meet at
        // 0.5.
        x = x * 2.0f - 1.0f;
        const float wave = std::sin((x * duration - s) * kTwoPi / period);
        if (x < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * x) * wave;
        return 0.5f * a * std::pow(2.0f, -10.0f * x) * wave + 1.0f;
    }
    if (period == 0.0f) period = duration * 0.3f;
    const float s = ElasticShift(a, period);
    if (ease == Ease::InElastic) {
        x -= 1.0f;
        return -(a * std::pow(2.0f, 10.0f * x) * std::sin((x * duration - s) * kTwoPi / period));
    }
    return a * std::pow(2.0f, -10.0f * x) * std::sin((x * duration - s) * kTwoPi / period) + 1.0f;
}

// `s` sets how far the curve swings past its ends; 0 leaves a plain cubic. With s = 1.5, InBack at
// x = 0.5 gives 0.25 * (1.25 - 1.5) = -0.0625.
float Back(Ease ease, float x, float s) {
    switch (ease) {
        case Ease::InBack:
            return x * x * ((s + 1.0f) * x - s);
        case Ease::OutBack: {
            const float u = x - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        default: {
            s *= 1.525f;
            x *= 2.0f;
            if (x < 1.0f) return 0.5f * (x * x * ((s + 1.0f) * x - s));
            x -= 2.0f;
            return 0.5f * (x * x * ((s + 1.0f) * x + s) + 2.0f);
        }
    }
}

float InOut(float x, float (*in)(float)) {
    return x < 0.5f ? 0.5f * in(x * 2.0f) : 1.0f - 0.5f * in(2.0f - x * 2.0f);
}

float Power(float x, int n) {
    float r = x;
    for (int i = 1; i < n; ++i) r *= x;
    return r;
}

float InCubic(float x) {
    return Power(x, 3);
}
float InQuart(float x) {
    return Power(x, 4);
}
float InQuint(float x) {
    return Power(x, 5);
}
float InCirc(float x) {
    return 1.0f - std::sqrt(1.0f - x * x);
}
// Starts at 2^-10, about 0.001, rather than 0; EvaluateEase returns the exact 0 before this is
// reached.
float InExpo(float x) {
    return std::pow(2.0f, 10.0f * (x - 1.0f));
}

}  // namespace

float EvaluateEase(Ease ease, float time, float duration, float overshoot, float period) {
    // The negated comparisons also catch NaN. A zero, negative or NaN duration counts as finished,
    // and this test comes first, so it wins even at time 0 and guards the division below.
    if (!(duration > 0.0f) || time >= duration) return 1.0f;
    if (!(time > 0.0f)) return 0.0f;
    const float x = time / duration;
    switch (ease) {
        case Ease::Linear:
            return x;
        case Ease::InSine:
            return 1.0f - std::cos(x * kHalfPi);
        case Ease::OutSine:
            return std::sin(x * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * x) - 1.0f);
        case Ease::InQuad:
            return x * x;
        case Ease::OutQuad:
            return -x * (x - 2.0f);
        case Ease::InOutQuad:
            return x < 0.5f ? 2.0f * x * x : -0.5f * ((2.0f * x - 1.0f) * (2.0f * x - 3.0f) - 1.0f);
        case Ease::InCubic:
            return InCubic(x);
        case Ease::OutCubic:
            return 1.0f - InCubic(1.0f - x);
        case Ease::InOutCubic:
            return InOut(x, InCubic);
        case Ease::InQuart:
            return InQuart(x);
        case Ease::OutQuart:
            return 1.0f - InQuart(1.0f - x);
        case Ease::InOutQuart:
            return InOut(x, InQuart);
        case Ease::InQuint:
            return InQuint(x);
        case Ease::OutQuint:
            return 1.0f - InQuint(1.0f - x);
        case Ease::InOutQuint:
            return InOut(x, InQuint);
        case Ease::InExpo:
            return InExpo(x);
        case Ease::OutExpo:
            return 1.0f - InExpo(1.0f - x);
        case Ease::InOutExpo:
            return InOut(x, InExpo);
        case Ease::InCirc:
            return InCirc(x);
        case Ease::OutCirc:
            return 1.0f - InCirc(1.0f - x);
        case Ease::InOutCirc:
            return InOut(x, InCirc);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, x, duration, overshoot, period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, x, overshoot);
        case Ease::InBounce:
            return InBounce(x);
        case Ease::OutBounce:
            return OutBounce(x);
        case Ease::InOutBounce:
            // Both halves give 0.5 at the middle, so the switch from InBounce to OutBounce leaves
            // no step.
            return x < 0.5f ? InBounce(x * 2.0f) * 0.5f : OutBounce(x * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached for an ease value without a case above, which then runs linearly.
    return x;
}

// `p` is a fraction, so a period is one too. It is held to 0..1, but the result may pass `from` or
// `to` with elastic and back eases.
float EasedValue(float from, float to, float p, Ease ease, float overshoot, float period) {
    return from + (to - from) * EvaluateEase(ease, p, 1.0f, overshoot, period);
}

}  // namespace engine
