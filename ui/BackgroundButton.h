#pragma once
#include <glm/glm.hpp>

#include "ui/ChoiceButton.h"

namespace hoop {

// A backdrop to choose: its picture, greyed with a padlock while locked, framed when selected.
class BackgroundButton : public ChoiceButton {
  public:
    static constexpr const char* kKeyPrefix = "BackgroundButton";
    static constexpr glm::vec4 kLockedTint{0.5f, 0.5f, 0.5f, 1.0f};

    const char* kind() const override { return "background"; }

  protected:
    const char* keyPrefix() const override { return kKeyPrefix; }
    void Show(Look look) override;
    void Preview() override;
};

}  // namespace hoop
