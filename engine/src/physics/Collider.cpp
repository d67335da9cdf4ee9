/*
 * Connects a collider to the physics world and records edits to its settings. The setters store
 * the new value and call MarkChanged without touching Bullet themselves. Enabling adds the
 * collider to the scene's PhysicsWorld; disabling and destruction take it out again, but only
 * while world_ is set.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Serials start at 1 and only grow; ContactTracker orders its pairs by them, so events follow
// creation order rather than memory addresses.
std::uint64_t nextColliderSerial = 1;
}

Collider::Collider() : serial_(nextColliderSerial++) {}

Collider::~Collider() {
    if (world_) world_->impl().RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) return;
    center_ = center;
    MarkChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    MarkChanged();
}

void Collider::SetExcludeLayers(std::uint32_t layers) {
    if (layers == excludeLayers_) return;
    excludeLayers_ = layers;
    MarkChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (world_) return world_->impl().BodyAbove(*this);
    // Without a world, the search runs from this object up to the root and passes over a Rigidbody
    // that has no world itself.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->world()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    if (world_) return;
    if (PhysicsWorld* world = scene().GetSystem<PhysicsWorld>()) world->impl().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->impl().RemoveCollider(*this);
}

void Collider::OnLayerChanged() {
    MarkChanged();
}

}  // namespace engine
