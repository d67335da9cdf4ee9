/*
 * Checks the two random generators: SubtractiveRandom against known draws and at extreme seeds,
 * Random for its range limits and repeatability. The seeds are fixed, so a failure shows up again
 * on the next run.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/random/Random.h"
#include "engine/random/SubtractiveRandom.h"

namespace {

TEST(SubtractiveRandom, MatchesThePublishedSequences) {
    struct Case {
        int seed;
        std::array<std::int32_t, 3> draws;
    };
    const Case cases[] = {{0, {1559595546, 1755192844, 1649316166}}, {1, {534011718, 237820880, 1002897798}}};
    for (const Case& c : cases) {
        engine::SubtractiveRandom random(c.seed);
        for (std::int32_t expected : c.draws) EXPECT_EQ(random.Next(), expected) << "seed " << c.seed;
    }
}

TEST(SubtractiveRandom, DoubleIsTheRawDrawOverIntMax) {
    // Equal seeds keep the two in step, so this also fails if NextDouble consumes more or less
    // than one raw draw.
    engine::SubtractiveRandom a(7), b(7);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(a.NextDouble(), b.Next() * (1.0 / 2147483647.0));
}

TEST(SubtractiveRandom, ExtremeSeedsDoNotOverflow) {
    // INT32_MIN has no positive counterpart in 32 bits, so simply negating it would overflow.
    for (std::int32_t seed : {INT32_MIN, INT32_MAX, -1, 161803398}) {
        engine::SubtractiveRandom random(seed);
        for (int i = 0; i < 100; ++i) {
            const std::int32_t v = random.Next();
            ASSERT_GE(v, 0);
            // INT32_MAX itself is excluded, which keeps NextDouble below 1.
            ASSERT_LT(v, INT32_MAX);
        }
    }
}

TEST(Random, IntegerDrawsExcludeTheTopAndRealDrawsIncludeBothEnds) {
    engine::Random random(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = random.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        sawLow |= n == -2;
        sawHigh |= n == 2;
        const float x = random.Range(1.5f, 2.5f);
        ASSERT_GE(x, 1.5f);
        ASSERT_LE(x, 2.5f);
    }
    // Only five integers are possible, -2 to 2, so 2000 draws should meet both ends.
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(Random, SameSeedSameDraws) {
    engine::Random a(123), b(123), c(124);
    // One differing draw is enough, since two seeds may agree on a single value by chance.
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const auto x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
