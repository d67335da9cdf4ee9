#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// Marks a gap in the floor. A ball entering the gap's trigger (layer 14) falls in; the platform
// opens the floor under it.
class ObstacleGap : public engine::Component {
  public:
    // How far the floor opens beyond the gap's trigger on every side: more than a ball's radius,
    // so a ball that reaches the trigger is already over the hole.
    static constexpr float kHoleMargin = 0.4f;
};

}  // namespace hoop
