/*
 * Computes a challenge from its index instead of storing a list; each block of four has its own
 * linear rule for the target.
 */
#include "ui/ChallengeTable.h"

namespace hoop {

std::optional<Challenge> ChallengeAt(int i) {
    if (i < 0 || i >= kChallengeCount) return std::nullopt;
    Challenge c;
    c.index = i;
    c.title = "challenge " + std::to_string(i + 1);
    if (i < 4) {
        c.type = GameType::ChallengeFnish;
        // Indexes 0 to 3 give 2 to 5 holes.
        c.target = i + 2;
        c.description = "go through " + std::to_string(c.target) + " holes";
    } else if (i < 8) {
        c.type = GameType::ChallengeCollectBalls;
        // Rises by 8 from 8 at index 4 to 32 at index 7.
        c.target = 8 * i - 24;
        c.description = "collect " + std::to_string(c.target) + " balls";
    } else if (i < 12) {
        c.type = GameType::ChallengeDestroyObstacles;
        // Rises by 5 from 5 at index 8 to 20 at index 11.
        c.target = 5 * i - 35;
        c.description = "destroy " + std::to_string(c.target) + " obstacles";
    } else {
        c.type = GameType::ChallengeSnakeSize;
        // Rises by 5 from 10 at index 12 to 25 at index 15.
        c.target = 5 * i - 50;
        c.description = "get a snake of " + std::to_string(c.target) + " balls";
    }
    return c;
}

}  // namespace hoop
