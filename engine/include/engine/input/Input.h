#pragma once
#include <glm/glm.hpp>

namespace engine {

// The first finger (or the mouse acting as one), in screen pixels with (0, 0) at the bottom
// left, as the camera's screen-to-world expects. Multi-touch is off: only one finger is seen.
class Input {
  public:
    bool fingerDown() const { return down_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    glm::vec2 fingerPosition() const { return position_; }
    glm::vec2 screenSize() const { return screen_; }

    void SetScreenSize(glm::vec2 size) { screen_ = size; }
    // The game sees one finger; with multi-touch off the platform drops every later finger.
    bool multiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
    // Called by the platform layer or a bot before the frame runs.
    void SetFinger(bool down, glm::vec2 position);
    // Puts back the whole finger state a recording saw at the start of a frame, flags and all (a
    // press and a release may fall in one frame).
    void Restore(bool down, bool pressed, bool released, glm::vec2 position) {
        down_ = down;
        pressed_ = pressed;
        released_ = released;
        position_ = position;
    }
    // Clears the one-frame press and release flags; the scene calls it at the end of a frame.
    void EndFrame() { pressed_ = released_ = false; }

  private:
    glm::vec2 position_{0.0f};
    glm::vec2 screen_{540.0f, 960.0f};
    bool multiTouch_ = false;
    bool down_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace engine
