#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hoop {

class ObstaclePop;

// The root of a popping group: on its first frame it squares the group to the run and sets one
// to three blocks rising first and the rest dropping first; something entering its trigger (just
// past the blocks) flattens them all.
class ObstaclePopBase : public engine::Component {
  public:
    // Setting: the group's blocks, at least three.
    std::vector<ObstaclePop*> obstacles;

    // Setting: the template the obstacle was built from, reported when it first reacts.
    std::string templateName;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    bool triggered_ = false;
    std::vector<engine::Ref<ObstaclePop>> liveObstacles_;  // a block may break and go before the group
};

}  // namespace hoop
