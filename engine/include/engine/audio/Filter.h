#pragma once

namespace engine {

enum class FilterMode { LowPass, BandPass, HighPass };

// Two-pole state-variable filter in its trapezoidal form: it stays stable while the cutoff moves
// every sample, which is what sweeps need. `resonance` is the Q (0.707 is flat).
class StateVariableFilter {
  public:
    explicit StateVariableFilter(FilterMode mode = FilterMode::LowPass, float resonance = 0.707f)
        : mode_(mode), damping_(1.0f / (resonance > 0.1f ? resonance : 0.1f)) {}

    float Process(float input, float cutoffHz);

  private:
    void Tune(float cutoffHz);

    FilterMode mode_;
    float damping_;
    float cutoff_ = -1;
    float a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

// One-pole filter: a gentle low-pass, or as a high-pass a remover of DC and rumble.
class OnePoleFilter {
  public:
    OnePoleFilter(FilterMode mode, float cutoffHz);
    float Process(float input);

  private:
    bool highPass_;
    float coefficient_;
    float state_ = 0;
};

}  // namespace engine
