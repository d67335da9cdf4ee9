#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
}

enum class ForceMode {
    Force,          // newtons, over the next physics step
    Acceleration,   // units/s², over the next physics step, whatever the mass
    Impulse,        // newton-seconds, at once
    VelocityChange  // units/s, at once, whatever the mass
};

// Axes a body may not move along or turn about (bit flags, combine with |).
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezePositionZ = 1u << 2,
    kFreezeRotationX = 1u << 3,
    kFreezeRotationY = 1u << 4,
    kFreezeRotationZ = 1u << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

// Makes its object (and the colliders on it and its children) one moving body.
//
// Dynamic: simulated; its colliders that are not triggers form one compound shape; after each
// physics step the body's world pose is written to the transform. A transform moved by game
// code (SetPosition, a tween, a parent's move) teleports the body at the next step, keeping its
// velocity. Kinematic: not simulated; its colliders follow their transforms every step, moving
// through the step, so they push dynamic bodies as real moving geometry (a jump of more than
// 1 unit or 45 degrees in one step, or SetPosition / SetRotation on this component, is a
// teleport that pushes nothing). A body that leaves the world (disabled, deactivated, pooled)
// comes back at rest; switching to kinematic also stops it. A kinematic body with
// SetKinematicCollisions(true) also hears collisions with static and kinematic geometry, as a
// dynamic one does: for what game code places every frame (a chain's balls), whose contacts
// matter but which the solver need not move.
class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);  // kg, default 1; values <= 0 or not finite are ignored
    // Velocity decays as e^(-drag * t); angular velocity as e^(-angularDrag * t).
    float drag() const { return drag_; }
    void SetDrag(float drag);  // default 0
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);  // default 0.05
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool kinematicCollisions() const { return kinematicCollisions_; }
    void SetKinematicCollisions(bool on) { kinematicCollisions_ = on; }
    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t constraints);
    // Swept collision against fast motion, on by default, for bodies made of one collider centred
    // on the body (a ball). The world also sub-steps every physics step, so small balls at game
    // speeds do not tunnel even without it.
    bool continuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool continuous);

    // World space, units/s and radians/s. A kinematic body reports zero.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    // The body's world pose is its transform's. Setting it teleports, for kinematic bodies too.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    // Kinematic: moves there during the next step, pushing what is in the way.
    // Dynamic: the same as SetPosition.
    void MovePosition(const glm::vec3& position);

    // Accumulated until the next physics step, which applies and clears it.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Recomputes the inertia from the current colliders at the next step.
    void ResetInertiaTensor();

    PhysicsWorld* world() const { return world_; }
    std::uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorldImpl;

    void MarkChanged() { ++revision_; }

    PhysicsWorld* world_ = nullptr;               // set while registered
    physics_detail::BodyRecord* body_ = nullptr;  // the simulated body, while dynamic and built
    std::uint64_t serial_;
    std::uint32_t revision_ = 0;  // mass, drag, gravity, constraints, continuous, inertia
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    std::uint32_t constraints_ = kFreezeNone;
    glm::vec3 velocity_{0.0f};  // kept while no simulated body exists
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingForce_{0.0f};           // N, applied over the next step
    glm::vec3 pendingVelocityChange_{0.0f};  // units/s, applied at the next step
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool kinematicCollisions_ = false;
    bool continuous_ = true;
    bool teleportRequested_ = false;
};

}  // namespace engine
