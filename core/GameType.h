#pragma once
#include <cstdint>

namespace hoop {

// The kind of run; the names stand as the challenge table uses them.
enum class GameType : std::int32_t {
    Normal = 0,
    ChallengeFnish = 1,
    ChallengeCollectBalls = 2,
    ChallengeSnakeSize = 3,
    ChallengeDestroyObstacles = 4,
};

}  // namespace hoop
