#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace hoop {

// A touch area of the menu: a finger pressed on it that slides sideways far enough starts the
// run (the screen switcher's PlaySwipe), and the same finger goes on steering. A tap does
// nothing. Needs a UIButton on its object to take the press.
class SwipeArea : public engine::Component {
  public:
    static constexpr float kThreshold = 0.04f;  // of the screen width

    std::function<void()> onSwipe;

    void Update() override;
    void OnDisable() override;

  private:
    bool tracking_ = false;
    glm::vec2 pressedAt_{0.0f};
};

}  // namespace hoop
