/*
 * Works out a challenge from its index alone, with no stored rows: a linear formula gives the
 * target, which then replaces the mark in the goal phrase.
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
        c.target = i + 2;
        c.goal = "go through {0} holes";
    } else if (i < 8) {
        c.type = GameType::ChallengeCollectBalls;
        // Indices 4 to 7 give 8, 16, 24 and 32.
        c.target = 8 * i - 24;
        c.goal = "collect {0} balls";
    } else if (i < 12) {
        c.type = GameType::ChallengeDestroyObstacles;
        c.target = 5 * i - 35;
        c.goal = "destroy {0} obstacles";
    } else {
        c.type = GameType::ChallengeSnakeSize;
        // Indices 12 to 15 give 10, 15, 20 and 25.
        c.target = 5 * i - 50;
        c.goal = "get a snake of {0} balls";
    }
    c.description = c.goal;
    // Each goal must contain {0}: without it find returns npos and replace throws.
    c.description.replace(c.description.find("{0}"), 3, std::to_string(c.target));
    return c;
}

}  // namespace hoop
