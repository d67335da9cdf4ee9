#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace hoop {

class GravityAttractor;

// The target ring at a platform's end: a tilted disc with a hole that swings (and may spin or
// sway), tints its hole with the level colour, reacts to balls going in, clears away when the
// game moves on and drops when the run ends. Base of RingsBoss and RingsFunnel.
//
// Nodes: the root (this component, placed by the controller) -> `rotator` (the side swing) ->
// `ring` (the disc's own spin or sway; its world position is the centre of the hit test).
class Rings : public engine::Component {
  public:
    // Moving on, the ring drops this far in this time, out of the camera's sight, and goes later.
    static constexpr float kLeaveSink = 10.0f;
    static constexpr float kLeaveSeconds = 0.7f;
    static constexpr float kLeaveDestroyDelay = 2.0f;

    static constexpr float kHitRadius = 2.5f;  // a ball nearer the disc's centre than this is in
    static constexpr int kGemCount = 3;
    static constexpr float kGemClearance = 0.65f;  // from any layer-9 shape
    static constexpr int kGemTries = 10;           // the last one is taken unchecked

    // Settings, filled in by the ring templates.
    std::string gemTemplate;
    std::string hitRing_label;
    engine::GameObject* gems = nullptr;
    GravityAttractor* attractor = nullptr;
    engine::ParticleSystem* inParticles = nullptr;
    engine::Transform* rotator = nullptr;
    engine::Transform* ring = nullptr;
    engine::MeshRenderer* hole = nullptr;
    engine::MeshRenderer* hole2 = nullptr;
    engine::Collider* checker = nullptr;
    engine::Transform* holeCenter = nullptr;
    glm::vec3 centerOffset{0.0f};
    int index = 0;              // shapes 1 and 3 sway and swing less
    bool sideRotation = false;  // run-time: the yaw swing was chosen
    bool ringRotation = false;

    // The first-frame set-up of a regular ring.
    void Start() override;
    virtual void Hit(const glm::vec3& position);
    virtual void MoveOnNext();
    virtual void Explode();
    void UpdateColor();
    void MoveDown(bool isOnRing);

    void AddSideRotation();
    void AddSideZRotation();
    void AddRingRotation();

    void SpawnGems();
    void CreateGem(const glm::vec3& position);
    void ShowPlus(float posX);
    void ShowDone() {}

    bool IsSwayShape() const { return index == 1 || index == 3; }

  protected:
    // The first steps of clearing away: every shape off, the attractor off, the tweens of the
    // ring object killed, `rotator` and `ring` turned back to no rotation.
    void StopAndStraighten();
    // Moves `rotator` by `offset` minus the hole centre's local position, the way the ring
    // clears away.
    void ShiftRotator(const glm::vec3& offset);
    // Clears the ring out of the way of the camera's swoop to the next platform, and destroys it.
    void LeaveBehind();
    // Tilts the ring object about the world x axis and sinks it to world height `y`, then
    // destroys it a second later.
    void DropOut(float degrees, float turnSeconds, float y, float sinkSeconds, engine::Ease ease);
    // One turn of `ring` about its own up axis every `seconds`, forever, without a pause:
    // +360 degrees a turn when `direction` is 0, -360 otherwise.
    void Spin(float seconds, int direction);
    // The side swing chosen at random: roll or yaw.
    void AddRandomSideSwing();
};

}  // namespace hoop
