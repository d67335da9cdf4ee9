#pragma once
#include <glm/glm.hpp>

#include "ui/ChoiceButton.h"

namespace engine {
class UIBall;
}

namespace hoop {

// A ball skin to choose: a lit ball in that skin, on a plate when selected, in a frame when
// available; locked, the plate carries the padlock and the condition instead of the ball.
class SkinsButton : public ChoiceButton {
  public:
    static constexpr const char* kKeyPrefix = "SkinsButton";

    engine::UIBall* sphere = nullptr;
    glm::vec4 selectedColor{1.0f};  // the plate under a selected ball
    glm::vec4 lockedColor{1.0f};    // the plate under a padlock

    const char* kind() const override { return "skin"; }

  protected:
    const char* keyPrefix() const override { return kKeyPrefix; }
    void Show(Look look) override;
    void Preview() override;
};

}  // namespace hoop
