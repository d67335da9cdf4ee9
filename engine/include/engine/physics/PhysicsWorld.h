#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collision.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Scene;
class Collider;
class Rigidbody;
class PhysicsWorldImpl;

constexpr int kLayerCount = 32;
constexpr std::uint32_t kAllLayers = 0xffffffffu;
// The mask bit of a layer; layers outside 0..31 have none (they touch nothing and match no mask).
constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}
constexpr std::uint32_t LayerMask(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers) mask |= LayerBit(layer);
    return mask;
}

// The rigid-body simulation of one scene, on Bullet. Made by whoever sets up the world, before
// its physics components are enabled:
//     scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
// Components find it with scene.GetSystem<PhysicsWorld>().
//
// Each fixed step: the scene's transforms are read (new and changed colliders and bodies, moved
// static and kinematic geometry, teleported dynamic bodies), the step is simulated in sub-steps,
// dynamic poses are written back to the transforms, then contact events are delivered.
//
// Contacts: a pair of colliders touches while Bullet has a contact point between them no more
// than 0.01 apart; enter and exit come from comparing one step with the previous one (a touch
// within any sub-step counts). Pairs need a layer-matrix match and, unless one side is a dynamic
// body, a trigger on one side and a Rigidbody on one side: static geometry never touches static
// geometry, and colliders of one Rigidbody never touch each other. A pair with a trigger gives
// OnTriggerEnter/Exit, any other pair OnCollisionEnter/Exit.
//
// Delivery: events are collected after the simulation and delivered afterwards: first the exits
// of colliders that left the world since the last step, then the step's exits, then its enters,
// pairs in collider-serial order. Each goes to every active and enabled component of both
// colliders' objects and of their Rigidbodies' objects (when those are others). Handlers may
// change anything: disable colliders, change layers, deactivate, pool or destroy objects.
//   - A collider that leaves the world (disabled, its object deactivated or pooled) ends its
//     pairs: their exit events are delivered at the next step to whichever side is then still
//     active and in the same pool life (GameObject::life), so a pooled object that comes back
//     hears nothing from its previous life.
//   - Destroying an object drops its pairs without exit events.
class PhysicsWorld : public SceneSystem {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float dt) override;
    void OnObjectDestroyed(GameObject& object) override;

    Scene& scene() const;

    const glm::vec3& gravity() const;
    void SetGravity(const glm::vec3& gravity);  // default (0, -9.81, 0)
    // Sub-steps of each fixed step (default 2: 1/120 s at 60 steps a second); clamped to 1..16.
    // Fast balls do not tunnel at that rate: they are swept (Rigidbody::continuousCollision).
    int subSteps() const;
    void SetSubSteps(int subSteps);

    // The symmetric layer contact matrix; every pair collides by default. Out-of-range layers
    // are ignored.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    // The layers that `layer` collides with.
    std::uint32_t LayerCollisionMask(int layer) const;

    // Colliders on the masked layers that overlap the sphere, each once, in serial order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask = kAllLayers, bool includeTriggers = true);
    // The nearest collider on the masked layers hit by the ray within maxDistance.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask = kAllLayers, bool includeTriggers = false);

  private:
    friend class Collider;
    friend class Rigidbody;
    PhysicsWorldImpl& impl() { return *impl_; }

    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
