#pragma once
#include <optional>
#include <string>

#include "core/GameType.h"

namespace hoop {

// The sixteen challenges: kind, target and goal text by index, one rule per block of four.
struct Challenge {
    int index = 0;
    GameType type = GameType::Normal;
    int target = 0;
    std::string title;        // "challenge 1" .. "challenge 16"
    std::string description;  // "go through 2 holes", ...
    std::string goal;         // the description's phrase, "{0}" for the target: "go through {0} holes"
};

constexpr int kChallengeCount = 16;

// Empty for an index outside 0..15.
std::optional<Challenge> ChallengeAt(int index);

}  // namespace hoop
