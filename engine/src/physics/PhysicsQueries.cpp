/*
 * Answers sphere overlap and closest-hit ray queries from the Bullet world. Both return empty on
 * unusable input, then call Sync before they query, so the order of these steps matters. Filtering
 * has two stages: needsCollision drops whole objects by tag, and addSingleResult resolves the hit
 * to one collider and tests its own layer, since a compound's tag only holds the union of its
 * children's layers.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "BulletMath.h"
#include "PhysicsWorldImpl.h"
#include "engine/physics/Collider.h"

namespace engine {

using namespace physics_detail;

namespace {

// A zero or negative radius is raised to this, which makes the query close to a point test.
constexpr float kMinQueryRadius = 1e-4f;
constexpr float kMaxRayLength = 1e6f;
// Shapes this close to the query sphere's surface count as overlapping it.
constexpr btScalar kOverlapTolerance = 1e-4f;

// One shared layer bit is enough to pass; an object without a tag never does.
bool Wanted(const ObjectTag* tag, std::uint32_t layerMask, bool includeTriggers) {
    return tag && (tag->layerBits & layerMask) != 0 && (includeTriggers || !tag->trigger);
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::uint32_t layerMask = kAllLayers;
    bool includeTriggers = true;
    std::map<std::uint64_t, Collider*> found;  // serial order, each once

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask,
                      includeTriggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Distance is negative for penetration and positive for a gap, and Bullet can report
        // points that do not touch yet.
        if (point.getDistance() > kOverlapTolerance) return 0;
        // Bullet may pass the probe on either side, so the tag and the child index must both come
        // from the other one.
        const bool probeFirst = wrap0->getCollisionObject() == probe;
        const ObjectTag* tag = TagOf((probeFirst ? wrap1 : wrap0)->getCollisionObject());
        if (!tag) return 0;
        const ColliderRecord* record = ResolveCollider(*tag, probeFirst ? index1 : index0);
        if (record && (LayerBit(record->layer) & layerMask) != 0)
            found.emplace(record->collider->serial(), record->collider);
        return 0;
    }
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}

    std::uint32_t layerMask = kAllLayers;
    bool includeTriggers = false;
    const ColliderRecord* hit = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask,
                      includeTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Returning the unchanged fraction leaves the ray as long as it was, so a rejected child
        // does not hide what lies behind it. With a closest hit at 0.4, one at 0.7 is dropped
        // here.
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        const ObjectTag* tag = TagOf(result.m_collisionObject);
        if (!tag) return m_closestHitFraction;
        // For a compound, Bullet reports the child index in m_triangleIndex. Without shape info
        // the index is -1, and ResolveCollider falls back to the object's only collider.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* record = ResolveCollider(*tag, index);
        if (!record || (LayerBit(record->layer) & layerMask) == 0) return m_closestHitFraction;
        // Stored just before the base class takes over the fraction, point and normal, so that all
        // of them describe the same hit.
        hit = record;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

}  // namespace

std::vector<Collider*> PhysicsWorldImpl::OverlapSphere(const glm::vec3& center, float radius,
                                                       std::uint32_t layerMask, bool includeTriggers) {
    if (!Finite(center) || !std::isfinite(radius) || layerMask == 0) return {};
    Sync(true);
    btSphereShape sphere(std::max(radius, kMinQueryRadius));
    // The probe lives on the stack and never joins the world; contactTest only compares it with
    // the objects there.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback callback;
    callback.probe = &probe;
    callback.layerMask = layerMask;
    callback.includeTriggers = includeTriggers;
    world_->contactTest(&probe, callback);
    std::vector<Collider*> result;
    result.reserve(callback.found.size());
    // The map yields ascending serials, and a collider touched at several points appears once.
    for (const auto& [serial, collider] : callback.found) result.push_back(collider);
    return result;
}

std::optional<RaycastHit> PhysicsWorldImpl::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                    float maxDistance, std::uint32_t layerMask,
                                                    bool includeTriggers) {
    if (!Finite(origin) || !Finite(direction) || !std::isfinite(maxDistance) || maxDistance <= 0.0f ||
        layerMask == 0)
        return std::nullopt;
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length is refused too.
    if (!(length > 1e-8f)) return std::nullopt;
    const float distance = std::min(maxDistance, kMaxRayLength);
    // The direction need not be a unit vector: (0, 0, 2) with distance 5 ends 5 units along z.
    const glm::vec3 to = origin + direction / length * distance;
    Sync(true);
    RayCallback callback(ToBt(origin), ToBt(to));
    callback.layerMask = layerMask;
    callback.includeTriggers = includeTriggers;
    world_->rayTest(ToBt(origin), ToBt(to), callback);
    if (!callback.hasHit() || !callback.hit) return std::nullopt;
    RaycastHit hit;
    hit.collider = callback.hit->collider;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The fraction is relative to the capped length: 0.25 of a ray of 8 is a distance of 2.
    hit.distance = callback.m_closestHitFraction * distance;
    return hit;
}

}  // namespace engine
