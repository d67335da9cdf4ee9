/*
 * Produces a repeatable run of pseudo-random numbers from a seed, using a table of 55 entries. The
 * constructor fills and stirs the table; Next() then replaces one entry with its difference from
 * another and returns it. The other draws scale that value through NextDouble.
 */
#include "engine/random/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace engine {

namespace {
constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;

// 32-bit subtraction that wraps instead of overflowing.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest integer has no positive counterpart, so kBig stands in. A seed and its negative
    // give the same sequence.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? kBig : std::abs(seed);
    std::int32_t mj = Sub(kSeed, subtraction);
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so this visits slots 1 to 54 once each.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = Sub(mj, mk);
        // Brings a negative difference back up: -5 becomes 2147483642.
        if (mk < 0) mk = static_cast<std::int32_t>(static_cast<std::uint32_t>(mk) + kBig);
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = Sub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0)
                seedArray_[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(seedArray_[i]) + kBig);
        }
    }
}

std::int32_t SubtractiveRandom::Next() {
    int next = inext_ + 1;
    if (next >= 56) next = 1;
    int nextp = inextp_ + 1;
    if (nextp >= 56) nextp = 1;
    std::int32_t value = Sub(seedArray_[next], seedArray_[nextp]);
    // Keeps results below kBig, so that NextDouble stays below 1.
    if (value == kBig) --value;
    if (value < 0) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + kBig);
    seedArray_[next] = value;
    inext_ = next;
    inextp_ = nextp;
    return value;
}

double SubtractiveRandom::NextDouble() {
    return Next() * (1.0 / kBig);
}

std::int32_t SubtractiveRandom::Next(std::int32_t maxValue) {
    // An empty range takes no step in the sequence.
    if (maxValue <= 0) return 0;
    return static_cast<std::int32_t>(NextDouble() * maxValue);
}

std::int32_t SubtractiveRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (maxValue <= minValue) return minValue;
    // 64 bits, since the distance from -2000000000 to 2000000000 does not fit in 32.
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(NextDouble() * static_cast<double>(range)) +
                                     minValue);
}

}  // namespace engine
