#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Component;
}  // namespace engine

namespace hoop {

class Player;
class Rings;

// The game camera's moves: it follows the snake along the platform, lifts to watch the flight
// once the snake is on the ramp, swoops to the next platform, shakes on a loss and stands at a
// platform's start when a level is built or a platform rebuilt.
class CameraRig {
  public:
    static inline const glm::vec3 kCameraStart{0.0f, 2.5f, -5.5f};  // from the level's first platform
    static constexpr float kFollowHeight = 2.5f;
    static constexpr float kFollowBehind = 6.0f;
    // The share of the snake's sideways place the camera follows, and how fast (per second).
    static constexpr float kSideFollow = 0.65f;
    static constexpr float kSideSmoothing = 6.0f;
    // Where the camera watches the flight from, from the ring's root: high and back, so the
    // ring and the balls' arc sit in the middle of the screen with the ramp's top at the bottom.
    static inline const glm::vec3 kRingViewFromRing{0.0f, 3.9f, -14.3f};
    static constexpr float kRingViewSeconds = 0.8f;
    // The fever label shows this far ahead of the camera.
    static inline const glm::vec3 kFeverLabelAhead{0.0f, 1.0f, 5.5f};

    explicit CameraRig(engine::Component& owner) : owner_(owner) {}

    float followSpeed = 40.0f;  // world units a second

    // One frame: after the snake while it runs on the platform; the lift once it is on the ramp.
    void Follow(Player& player, Rings* ring);
    // Forgets the lift, so that the next flight is watched again.
    void DropRingView();
    // Stands `platformStart` units along the track, at the platform's start, every move of the
    // camera under way ended.
    void PlaceAt(float platformStart);
    // To the next platform: tilt down and back, rise and fall, forward; down from the lift.
    void Swoop();
    void Shake();
    // Where the fever label shows: ahead of the camera; none without a camera.
    std::optional<glm::vec3> FeverLabelPoint() const;

  private:
    engine::Camera* camera() const;
    // Once the snake is on the ramp: lift the camera to watch the flight. The swoop to the next
    // platform takes the lift back.
    void ShowRingView(Player& player, Rings& ring);

    engine::Component& owner_;
    engine::Tween ringView_;
    glm::vec3 ringViewOffset_{0.0f};  // the lift now applied to the camera
    std::uint32_t ringViewFor_ = 0;   // the player whose flight it watches
};

}  // namespace hoop
