/*
 * Forwards every call to a PhysicsWorldImpl, which owns the Bullet objects and all the state.
 * Changes to gravity, layers or sub-steps reach the simulation through it, and queries may bring
 * Bullet up to date first, so they are not const.
 */
#include "engine/physics/PhysicsWorld.h"

#include "PhysicsWorldImpl.h"

namespace engine {

// The implementation keeps a reference to this object and hands its address to each collider and
// rigidbody that registers, so the world must stay at one address.
PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<PhysicsWorldImpl>(*this, scene)) {}

// Defaulted here, where PhysicsWorldImpl is a complete type and can be deleted.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) {
    impl_->Step(dt);
}

void PhysicsWorld::OnObjectDestroyed(GameObject& object) {
    impl_->OnObjectDestroyed(object);
}

Scene& PhysicsWorld::scene() const {
    return impl_->scene();
}

const glm::vec3& PhysicsWorld::gravity() const {
    return impl_->gravity();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    impl_->SetGravity(gravity);
}

int PhysicsWorld::subSteps() const {
    return impl_->subSteps();
}

void PhysicsWorld::SetSubSteps(int subSteps) {
    impl_->SetSubSteps(subSteps);
}

// Colliders pick up a changed pair at the next Sync, not at once.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    impl_->SetLayerCollision(a, b, collide);
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    return impl_->matrix().Collide(a, b);
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return impl_->matrix().Row(layer);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   std::uint32_t layerMask, bool includeTriggers) {
    return impl_->OverlapSphere(center, radius, layerMask, includeTriggers);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                bool includeTriggers) {
    return impl_->Raycast(origin, direction, maxDistance, layerMask, includeTriggers);
}

}  // namespace engine
