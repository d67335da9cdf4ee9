#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hoop {

class ObstacleMoving;

// The root of a moving obstacle: it squares the obstacle to the run on its first frame and sinks
// the block once something enters its trigger, which lies just past the block's sweep.
class ObstacleMovingBase : public engine::Component {
  public:
    // Setting: the block of the same template.
    ObstacleMoving* obstacle = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    engine::Ref<ObstacleMoving> liveObstacle_;  // the block may break and go before its base
};

}  // namespace hoop
