#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "core/GameType.h"
#include "core/State.h"

namespace hoop {

// The run in progress: one process-wide record read and written by every part of the game.
struct GameStats {
    static inline State state = State::Initial;
    static inline GameType type = GameType::Normal;
    static inline std::int32_t spheresToCollectCount = 0;  // loose balls taken on this platform
    static inline std::int32_t spheresCount = 0;           // balls of the snakes still in play
    static inline std::int32_t spheresIn = 0;              // balls into the ring on this platform
    static inline glm::vec4 color{0.0f};                   // colour of the platform and its ring
    static inline std::int32_t challengeIndex = 0;         // 0..15
    static inline std::int32_t challengeToScore = 0;       // the challenge's target count
    static inline std::int32_t spawnCounterMax = 9;        // regular platforms in the level
    static inline std::int32_t spawnCounterTotal = 0;      // platforms built since the last reset
    static inline std::int32_t spawnCounter = 0;           // current platform, from 1
    static inline std::int32_t spawnDead = 0;              // platforms done when the last attempt was lost
    static inline std::int32_t level = 0;                  // copy of Main::level()
    static inline std::int32_t score = 0;
    static inline std::int32_t combo = 0;  // 1 after any reset
    static inline std::int32_t diamonds = 0;
    static inline std::int32_t feverCounter = 0;  // clean platforms in a row
    static inline bool revived = false;
    static inline bool isFinish = false;  // this is the boss platform
    static inline bool ringMissed = false;
    static inline bool isFever = false;

    // Writes `state` and records the change in the trace.
    static void SetState(State next);

    // Before a fresh attempt at a level (or a challenge run); `isWin` when the attempt before won.
    static void Reset(bool isWin);
    // Before the current platform is replayed after a revive.
    static void ResetRevive();
    // Back to the values of a fresh process (for tests and the run driver).
    static void ResetToStart();
};

}  // namespace hoop
