#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>

#include "ContactTracker.h"
#include "LayerFilter.h"
#include "PhysicsRecords.h"
#include "SphereHullAlgorithm.h"
#include "engine/physics/Collision.h"

namespace engine {

class Scene;
class GameObject;
class Collider;
class Rigidbody;
class PhysicsWorld;

// The Bullet side of a PhysicsWorld. The scene is the truth: before every step and query,
// Sync() brings Bullet up to date with it (registration changes, shapes, layers, bodies, poses).
class PhysicsWorldImpl {
  public:
    PhysicsWorldImpl(PhysicsWorld& facade, Scene& scene);
    ~PhysicsWorldImpl();
    PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
    PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;

    Scene& scene() const { return scene_; }

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddRigidbody(Rigidbody& rigidbody);
    void RemoveRigidbody(Rigidbody& rigidbody);
    void OnObjectDestroyed(GameObject& object);
    // The nearest registered Rigidbody on `collider`'s object or an ancestor: what
    // Collider::attachedRigidbody() finds, looking at the components of only those objects that
    // hold one.
    Rigidbody* BodyAbove(const Collider& collider) const;

    void Step(float dt);

    const glm::vec3& gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);
    int subSteps() const { return subSteps_; }
    void SetSubSteps(int subSteps);
    const physics_detail::LayerMatrix& matrix() const { return matrix_; }
    void SetLayerCollision(int a, int b, bool collide);

    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                         bool includeTriggers);
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask, bool includeTriggers);

  private:
    using ColliderRecord = physics_detail::ColliderRecord;
    using BodyRecord = physics_detail::BodyRecord;

    // Sync: `placeFollowers` also moves moved static and kinematic geometry to where it is now
    // (queries); a step instead moves it there through its sub-steps.
    void Sync(bool placeFollowers);
    void CreateBody(Rigidbody& rigidbody);
    void DestroyBody(std::map<std::uint64_t, std::unique_ptr<BodyRecord>>::iterator it);
    void UpdateCollider(ColliderRecord& record);
    void ResizeSphere(ColliderRecord& record, const glm::vec3& scale);
    void ForgetResizedContacts();
    void Unplace(ColliderRecord& record);
    void PlaceSingle(ColliderRecord& record);
    void RebuildCompound(BodyRecord& body);
    void ApplyProperties(BodyRecord& body);
    void UpdateBody(BodyRecord& body);
    void UpdateFollowerTarget(ColliderRecord& record, bool placeNow);
    void PlaceAttachedTrigger(ColliderRecord& record);
    void AddObject(btRigidBody& object, const physics_detail::ObjectTag& tag);
    Rigidbody* AttachedBody(ColliderRecord& record);
    // The first record whose collider's serial is not below `serial`.
    std::vector<std::unique_ptr<ColliderRecord>>::iterator ColliderAt(std::uint64_t serial);

    // Step parts (PhysicsStep.cpp).
    void KeepAwake(ColliderRecord& record, bool awake);
    void GatherContacts();
    glm::vec3 VelocityAt(const physics_detail::ObjectTag& tag, const glm::vec3& point) const;
    void WriteBack();

    PhysicsWorld& facade_;
    Scene& scene_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    int subSteps_ = 2;
    physics_detail::LayerMatrix matrix_;
    bool matrixChanged_ = false;
    // A body joined or left since the colliders last looked for theirs (see AttachedBody).
    bool ownersStale_ = false;
    std::uint64_t ownersHierarchy_ = 0;  // the scene's hierarchy revision they looked at

    // Declared before the records, which must go first.
    physics_detail::LayerFilter filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    // Balls on box floors are most of the narrowphase: the exact sphere-box test, not GJK.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere_;
    // Balls near hulls: most such pairs are rejected by the hull's planes before the convex test.
    std::unique_ptr<physics_detail::SphereHullAlgorithm::CreateFunc> sphereHull_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    // In collider serial order; walked several times a step, looked up only when one leaves.
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::map<std::uint64_t, Rigidbody*> rigidbodies_;              // registered, by serial
    std::unordered_map<const GameObject*, int> bodyHolders_;       // objects with registered bodies: how many
    std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies_;  // dynamic ones, by serial
    physics_detail::ContactTracker contacts_;
    // Objects of balls resized in this Sync, whose contact points are yet to be dropped.
    std::vector<const btCollisionObject*> resized_;
};

}  // namespace engine
