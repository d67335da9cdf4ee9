/*
 * Holds a rigid body's settings, velocities and pending forces on the engine's side of Bullet. A
 * new velocity is stored and, when there is a Bullet body, written to it at once; most other
 * settings are stored and followed by MarkChanged. Poses go through the transform, and forces
 * gather in two pending sums. OnEnable registers the body with the scene's PhysicsWorld, and
 * OnDisable or the destructor takes it out.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "BulletMath.h"
#include "PhysicsWorldImpl.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

std::uint64_t nextRigidbodySerial = 1;

using physics_detail::Finite;

}  // namespace

Rigidbody::Rigidbody() : serial_(nextRigidbodySerial++) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->impl().RemoveRigidbody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Finiteness is tested first because a NaN mass would slip past the comparison. Zero is
    // refused too, since AddForce divides an impulse by the mass.
    if (!std::isfinite(mass) || mass <= 0.0f) return;
    mass_ = mass;
    MarkChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) return;
    drag_ = drag;
    MarkChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!std::isfinite(angularDrag) || angularDrag < 0.0f) return;
    angularDrag_ = angularDrag;
    MarkChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    MarkChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (kinematic) velocity_ = angularVelocity_ = glm::vec3(0.0f);
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    constraints_ = constraints;
    MarkChanged();
}

void Rigidbody::SetContinuousCollision(bool continuous) {
    continuous_ = continuous;
    MarkChanged();
}

glm::vec3 Rigidbody::velocity() const {
    if (isKinematic_) return glm::vec3(0.0f);
    // Once there is a Bullet body its velocity counts, since simulation steps change it there;
    // velocity_ answers while there is none.
    return body_ ? physics_detail::ToGlm(body_->object->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!Finite(velocity)) return;
    velocity_ = velocity;
    if (body_) body_->object->setLinearVelocity(physics_detail::ToBt(velocity));
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (isKinematic_) return glm::vec3(0.0f);
    return body_ ? physics_detail::ToGlm(body_->object->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (!Finite(angularVelocity)) return;
    angularVelocity_ = angularVelocity;
    if (body_) body_->object->setAngularVelocity(physics_detail::ToBt(angularVelocity));
}

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
    if (!Finite(position)) return;
    transform().SetPosition(position);
    // The flag sets this jump apart from MovePosition, which changes the transform and leaves the
    // flag alone.
    teleportRequested_ = true;
}

glm::quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    if (!Finite(rotation)) return;
    transform().SetRotation(rotation);
    teleportRequested_ = true;
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (Finite(position)) transform().SetPosition(position);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!Finite(force)) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            // The mass at the time of the call counts: acceleration 3 at mass 2 adds a force of 6,
            // and below, an impulse of 6 at mass 2 adds a velocity change of 3.
            pendingForce_ += force * mass_;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::ResetInertiaTensor() {
    MarkChanged();
}

void Rigidbody::OnEnable() {
    // A body that already has a world is not added twice, and a scene without a PhysicsWorld
    // leaves it unregistered.
    if (world_) return;
    if (PhysicsWorld* world = scene().GetSystem<PhysicsWorld>()) world->impl().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->impl().RemoveRigidbody(*this);
}

}  // namespace engine
