#pragma once
#include <glm/glm.hpp>

namespace engine {
class Component;
}  // namespace engine

namespace hoop {

class Player;
class Tutorial;

// Turns the finger's sideways movement into the snake's: relative to where the touch began,
// amplified, smoothed and kept within the platform's width. Lifting the finger and touching
// again re-anchors without a jump; a finger behind the menu takes anchors but moves nothing.
class Steering {
  public:
    static constexpr float kSteeringDepth = 5.5f;  // world point under the finger, in front of the camera
    static constexpr float kSteeringGain = 1.5f;
    static constexpr float kLimitOneSnake = 1.75f;
    static constexpr float kLimitTwoSnakes = 1.45f;
    static constexpr float kSteeringSmoothing = 45.0f;

    explicit Steering(engine::Component& owner) : owner_(owner) {}

    bool isPaused = false;  // setting: neither advance nor steer the snake
    glm::vec3 touchPosition{1.0f};
    glm::vec3 touchPositionOrigin{0.0f};
    glm::vec3 playerPositionOrigin{0.0f};
    bool isTouchDown = false;

    // One frame: read the finger, advance the snake, steer it. The first steering of a run
    // hides the swipe hint.
    void Frame(Player& player, Tutorial* tutorial);
    // The next finger takes new anchors (a platform was built).
    void Release() { isTouchDown = false; }

  private:
    void Steer(Player& player, Tutorial* tutorial);

    engine::Component& owner_;
};

}  // namespace hoop
