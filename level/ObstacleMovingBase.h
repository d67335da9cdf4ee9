#pragma once
#include <string>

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

    // Setting: the template the obstacle was built from, reported when it first reacts.
    std::string templateName;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    bool triggered_ = false;
    engine::Ref<ObstacleMoving> liveObstacle_;  // the block may break and go before its base
};

}  // namespace hoop
