#pragma once
#include <cstdint>

#include "engine/random/Random.h"

namespace app {

// The frame lengths of a headless run: the fixed step, or lengths as uneven as a busy window's
// (from 1/120 s to 1/8 s, longer than the longest frame the game counts, 0.1 s), drawn from the
// run's seed on a generator of their own, so that the level's draws stay those of the seed. Soak
// runs use them to find what long and uneven frames break.
class FrameTimes {
  public:
    static constexpr float kShortest = 1.0f / 120.0f;
    static constexpr float kLongest = 1.0f / 8.0f;

    FrameTimes(bool varied, std::uint64_t seed);
    float Next();

  private:
    bool varied_;
    engine::Random random_;
};

}  // namespace app
