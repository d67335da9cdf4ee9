#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// Moves whatever enters its volume onto the falling-ball layer, and onto the lead layer when it
// leaves, so balls drop through a ring's hole without catching on its edge.
class HoleLayerChanger : public engine::Component {
  public:
    const int layerFrom = 10;
    const int layerTo = 15;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace hoop
