#pragma once
#include "level/Obstacle.h"

namespace hoop {

// A block that sweeps from side to side across the platform, back and forth forever, and sinks
// below the floor once deactivated (the sweep goes on).
class ObstacleMoving : public Obstacle {
  public:
    static constexpr float kSweepHalfWidth = 1.5f;
    static constexpr float kSinkDepth = -0.75f;
    static constexpr float kSinkDuration = 0.25f;

    void Start() override;
    void Deactivate();
};

}  // namespace hoop
