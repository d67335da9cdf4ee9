/*
 * A repeatable generator, xoshiro128** seeded through SplitMix64: the same seed and the same order
 * of calls give the same numbers. Every range is built on NextU32, which advances the four shared
 * state words.
 */
#include "engine/random/Random.h"

namespace engine {

namespace {
// k must lie between 1 and 31, as 0 would shift by the full 32 bits.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // Mixing keeps even seed 0 from producing the all-zero state, which the generator could never
    // leave.
    std::uint64_t state = seed;
    std::uint64_t a = SplitMix(state);
    std::uint64_t b = SplitMix(state);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

// b is excluded, and an empty range returns a without consuming a draw. The difference is taken in
// 64 bits because it can exceed an int. For a span of 10 the limit is 4294967290, a multiple of
// 10, and draws from there up are repeated.
int Random::Range(int a, int b) {
    if (b <= a) return a;
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Rejection sampling keeps every value equally likely.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + r % span);
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1.0 reachable.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

// Unlike the integer version, this one can reach b.
float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

Random& Random::Shared() {
    static Random shared(0);
    return shared;
}

}  // namespace engine
