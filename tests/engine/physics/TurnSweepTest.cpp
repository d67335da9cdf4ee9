// A turn swept through a step's sub-steps must pass exactly glm::slerp's poses: the moving
// geometry's velocities, and so the game's play, follow from them.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "physics/TurnSweep.h"

namespace {

using engine::physics_detail::TurnSweep;

bool SameBits(const glm::quat& a, const glm::quat& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

glm::quat RandomTurn(std::mt19937& random) {
    std::normal_distribution<float> normal;
    return glm::normalize(glm::quat(normal(random), normal(random), normal(random), normal(random)));
}

TEST(TurnSweep, PassesSlerpsPosesBitForBit) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> tiny(-1e-4f, 1e-4f);
    const float fractions[] = {0.25f, 0.5f, 1.0f / 3.0f, 0.75f, 1.0f};
    int turned = 0;
    for (int i = 0; i < 4000; ++i) {
        const glm::quat from = RandomTurn(random);
        // Far turns, turns the long way round (negative dot), small turns on the linear branch
        // and no turn at all.
        glm::quat to = RandomTurn(random);
        if (i % 4 == 1) to = -to;
        if (i % 4 == 2)
            to = glm::normalize(from + glm::quat(tiny(random), tiny(random), tiny(random), tiny(random)));
        if (i % 4 == 3) to = from;
        const TurnSweep sweep(from, to);
        for (float f : fractions) {
            ASSERT_TRUE(SameBits(sweep.At(f), glm::slerp(from, to, f))) << "case " << i << " at " << f;
            turned += !SameBits(sweep.At(f), from);
        }
    }
    EXPECT_GT(turned, 10000);
}

}  // namespace
