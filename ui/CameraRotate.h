#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// Turns its object slowly about the world's up axis, every physics step.
class CameraRotate : public engine::Component {
  public:
    float Speed = 8.0f;  // degrees per second

    void FixedUpdate() override;
};

}  // namespace hoop
