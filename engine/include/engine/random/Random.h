#pragma once
#include <cstdint>

namespace engine {

// The game's random generator (xoshiro128**). Level pieces and shakes draw from
// Random::Shared(), seeded from the clock in play and from --seed in tests.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // Integer in [a, b); returns a when b <= a.
    int Range(int a, int b);
    // Real in [a, b], both ends included.
    float Range(float a, float b);
    // Real in [0, 1].
    float Value();
    std::uint32_t NextU32();

    static Random& Shared();

  private:
    std::uint32_t s_[4]{};
};

}  // namespace engine
