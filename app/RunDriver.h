#pragma once
#include <optional>

#include "core/State.h"

namespace engine {
class Scene;
}

namespace app {

// Presses what a player presses between runs, until the screens have real buttons: play on the
// menu, retry after a loss, play on after a win, and for a challenge run the challenge's start.
// It also counts the attempts and their outcomes.
class RunDriver {
  public:
    struct Settings {
        int levels = 0;                // stop after this many finished attempts; 0: never
        std::optional<int> challenge;  // play this challenge instead of the level game
    };

    explicit RunDriver(Settings settings) : settings_(settings) {}

    void BeforeFrame(engine::Scene& scene);
    bool done() const { return settings_.levels > 0 && finished() >= settings_.levels; }

    int attempts() const { return attempts_; }
    int wins() const { return wins_; }
    int losses() const { return losses_; }
    int finished() const { return wins_ + losses_; }

  private:
    void StartChallenge();
    void Retry();
    void Observe(hoop::State state);

    static constexpr float kThinkTime = 0.75f;  // seconds a player looks at a screen before tapping

    Settings settings_;
    hoop::State lastState_ = hoop::State::Initial;
    float waited_ = 0.0f;
    bool awaitingOutcome_ = false;
    int attempts_ = 0;
    int wins_ = 0;
    int losses_ = 0;
};

}  // namespace app
