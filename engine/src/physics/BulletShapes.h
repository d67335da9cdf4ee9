#pragma once
#include <memory>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>

#include "PhysicsRecords.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace engine::physics_detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;  // null when the collider describes nothing usable
    float innerRadius = 0.0f;                 // the shape's smallest half-size, for swept collision
};

// A usable scale: absolute values, kept away from zero (a ball shrunk to nothing stays a
// speck, never a degenerate shape), non-finite values read as 1.
glm::vec3 SafeScale(const glm::vec3& scale);

// A sphere collider's radius at `scale` (a SafeScale): the largest axis scales it.
float SphereRadius(const SphereCollider& sphere, const glm::vec3& scale);

// The Bullet shape of `collider` at `scale`. `convexOnly` (a dynamic body) turns a mesh into the
// convex hull of its vertices. Meshes reuse `meshCache` while their data is unchanged.
BuiltShape BuildShape(const Collider& collider, const glm::vec3& scale, bool convexOnly,
                      std::unique_ptr<MeshData>& meshCache);

// Diagonal inertia of a compound for `mass`: exact for a single child, a bounding-box estimate
// for several.
btVector3 CompoundInertia(const btCompoundShape& compound, float mass);

}  // namespace engine::physics_detail
