#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "app/PlatformPieces.h"
#include "engine/random/Random.h"

namespace engine {
class Scene;
}

namespace app {

// A bot finger. It plays through the same finger input as a person: it puts the finger down,
// slides it sideways and lifts it; the game's steering does the rest.
//  - smart: steers the lead ball towards pick-ups and around obstacles and gaps, and lines the
//    snake up with the ring before the ramp;
//  - random: slides the finger to random places and sometimes lifts it.
class Autopilot {
  public:
    enum class Mode { Smart, Random };

    Autopilot(Mode mode, std::uint64_t seed);
    // Sets the finger for the coming frame.
    void Drive(engine::Scene& scene);
    Mode mode() const { return mode_; }

  private:
    void DriveSmart(engine::Scene& scene);
    void DriveRandom(engine::Scene& scene);
    // The sideways position the lead ball should take now.
    float ChooseLane();
    // The finger's screen x that makes the steering aim at world x `target`.
    float ScreenXFor(engine::Scene& scene, float target) const;

    Mode mode_;
    engine::Random random_;  // its own generator: the bot must not disturb the level's draws
    glm::vec2 finger_{0.0f};
    bool down_ = false;
    float randomTargetX_ = 0.0f;
    float randomTimer_ = 0.0f;
    PlatformPieces pieces_;  // of the platform the bot last steered on
};

}  // namespace app
