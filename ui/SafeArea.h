#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace hoop {

// Keeps a screen's top row clear of a phone's notch: on screens narrower than 9:16 (the tall
// phones that have one) its RectTransform gives up a band at the top. A stretched element
// shrinks from the top, one pinned to the top edge moves down. Checked every frame, so a window
// resized to a tall shape gets the margin at once.
class SafeArea : public engine::Component {
  public:
    static constexpr float kNotchInset = 96.0f;  // canvas units

    // The band for a screen of this size: kNotchInset on tall screens, else 0.
    static float TopInset(glm::vec2 screen);

    void Start() override;
    void Update() override;

  private:
    glm::vec2 basePosition_{0.0f};
    glm::vec2 baseSize_{0.0f};
    bool started_ = false;
};

}  // namespace hoop
