/*
 * Keeps the shared run record consistent at its turning points: a fresh attempt, a replay after a
 * revive, and a return to process-start values. The two resets used in play change the state
 * through SetState, so the trace sees it, and reread the level from Main.
 */
#include "core/GameStats.h"

#include "core/Main.h"
#include "engine/trace/Trace.h"

namespace hoop {

const char* ToString(State state) {
    switch (state) {
        case State::Initial:
            return "Initial";
        case State::Starting:
            return "Starting";
        case State::Playing:
            return "Playing";
        case State::Ended:
            return "Ended";
        case State::Won:
            return "Won";
        case State::OMC:
            return "OMC";
    }
    return "Unknown";
}

namespace {
// The index must suit the type, as nothing is clamped: ChallengeCollectBalls gives 1 platform at
// index 4 and 0 at index 3, while ChallengeSnakeSize reaches 1 only at index 12.
std::int32_t RegularPlatformsFor(GameType type, std::int32_t challengeIndex) {
    switch (type) {
        case GameType::Normal:
            return 9;
        case GameType::ChallengeFnish:
            return challengeIndex + 2;
        case GameType::ChallengeCollectBalls:
            return challengeIndex - 3;
        case GameType::ChallengeSnakeSize:
            return challengeIndex - 11;
        case GameType::ChallengeDestroyObstacles:
            return challengeIndex - 5;
    }
    return 9;
}
}  // namespace

void GameStats::SetState(State next) {
    // Setting the same state again leaves no trace event.
    if (next == state) return;
    engine::Trace::Instance().Emit("state", {{"from", ToString(state)}, {"to", ToString(next)}});
    state = next;
}

void GameStats::Reset(bool isWin) {
    // Reads type and challengeIndex, so both must be set before Reset is called.
    spawnCounterMax = RegularPlatformsFor(type, challengeIndex);
    SetState(State::Ended);
    spheresToCollectCount = 0;
    spawnCounter = 0;
    feverCounter = 0;
    spheresIn = 0;
    if (isWin)
        spawnDead = 0;  // the score carries into the next level
    else
        score = 0;  // the lost attempt's marker stays
    level = Main::level();
    combo = 1;
    diamonds = 0;
    revived = false;
    isFever = false;
    isFinish = false;
}

// Unlike Reset, this leaves score, spawnCounter, spawnCounterMax and isFinish alone, so the run
// goes on from the same platform.
void GameStats::ResetRevive() {
    spheresToCollectCount = 0;
    feverCounter = 0;
    revived = true;
    SetState(State::Ended);
    spheresIn = 0;
    level = Main::level();
    combo = 1;
    diamonds = 0;
}

void GameStats::ResetToStart() {
    // Written directly, so no state change is traced. Level and combo also become 0 here, not
    // Main's level and 1.
    state = State::Initial;
    type = GameType::Normal;
    spheresToCollectCount = spheresCount = spheresIn = 0;
    color = glm::vec4(0.0f);
    challengeIndex = challengeToScore = 0;
    spawnCounterMax = 9;
    spawnCounterTotal = spawnCounter = spawnDead = 0;
    level = score = combo = diamonds = feverCounter = 0;
    revived = isFinish = ringMissed = isFever = false;
}

}  // namespace hoop
