/*
 * Converts between glm and Bullet types and applies poses and surface materials to Bullet objects.
 * The Finite helpers let callers reject NaN and infinity before such values reach the simulation.
 */
#pragma once
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const glm::quat& q) {
    // Bullet's constructor takes w last, while glm's takes it first; mixing them up compiles but
    // gives a wrong rotation.
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(const glm::quat& q) {
    return std::isfinite(q.w) && Finite(glm::vec3(q.x, q.y, q.z));
}

// Places an object; `still` also makes this its previous pose, so that it moves at no speed.
inline void SetPose(btRigidBody& object, const btTransform& pose, bool still) {
    object.setWorldTransform(pose);
    // A moving placement keeps its old interpolation pose and velocities, so the step from the old
    // pose to the new one can still count as motion.
    if (!still) return;
    object.setInterpolationWorldTransform(pose);
    object.setLinearVelocity(btVector3(0, 0, 0));
    object.setAngularVelocity(btVector3(0, 0, 0));
}

inline void ApplyMaterial(btCollisionObject& object, const PhysicMaterial& material) {
    // Non-finite friction or bounce becomes 0. Friction has no upper limit, but bounce is held to
    // 0..1 so that contacts add no energy.
    const float friction = std::isfinite(material.friction) ? std::max(0.0f, material.friction) : 0.0f;
    const float bounce =
        std::isfinite(material.bounciness) ? std::clamp(material.bounciness, 0.0f, 1.0f) : 0.0f;
    object.setFriction(friction);
    object.setRestitution(bounce);
}

}  // namespace engine::physics_detail
