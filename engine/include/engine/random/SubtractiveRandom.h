#pragma once
#include <cstdint>

namespace engine {

// Knuth's subtractive generator, seeded per use. The level colours come from it, so the same
// seed must give the same draws on every machine: all arithmetic is 32-bit and wraps.
class SubtractiveRandom {
  public:
    explicit SubtractiveRandom(std::int32_t seed);

    std::int32_t Next();                                              // raw draw in [0, 2147483647)
    std::int32_t Next(std::int32_t maxValue);                         // [0, maxValue)
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);  // [minValue, maxValue)
    double NextDouble();                                              // raw draw / 2147483647

  private:
    std::int32_t seedArray_[56]{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
