#pragma once
#include <optional>

#include "engine/tween/Sequence.h"
#include "level/Obstacle.h"

namespace hoop {

// One block of a popping group: it rises and drops forever in one of two opposite phases (each
// cycle 2.5 s) until stopped, when it ends flat.
class ObstaclePop : public Obstacle {
  public:
    static constexpr float kRaisedScale = 1.75f;
    static constexpr float kFlatScale = 0.01f;
    static constexpr float kLowScale = 0.1f;  // where a block of the rising phase starts
    static constexpr float kMoveDuration = 0.25f;
    static constexpr float kHold = 1.0f;

    // Run-time: the sequence driving the block, once Animate1 or Animate2 has run.
    std::optional<engine::Sequence> sequence;

    // Starts low and rises first.
    void Animate1();
    // Starts at the template's height and drops first.
    void Animate2();
    void StopAnimation();
    void Explode() override;

  private:
    // Two moves with a hold after each, looped forever.
    void Loop(float firstScale, float secondScale);
};

}  // namespace hoop
