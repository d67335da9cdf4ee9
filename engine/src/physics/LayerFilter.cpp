/*
 * Decides which pairs Bullet may collide and how their surface values combine. The broadphase
 * filter applies TagsMayTouch to whole objects; the compound callback then repeats the layer test
 * for single children. InstallBulletHooks sets Bullet's global callbacks, which the child
 * filtering and the averaging depend on.
 */
#include "LayerFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine::physics_detail {

namespace {

// A compound's children may sit on different layers; the broadphase only saw their union.
bool ChildLayersCollide(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* a = static_cast<const ColliderRecord*>(shape0->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(shape1->getUserPointer());
    // A shape without a record has no layers to compare, so the pair is let through.
    if (!a || !b) return true;
    return LayersMeet(*a, *b);
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

}  // namespace

bool TagsMayTouch(const ObjectTag& a, const ObjectTag& b) {
    if ((a.layerBits & b.collideMask) == 0 || (b.layerBits & a.collideMask) == 0) return false;
    // Two null owners do not count as the same Rigidbody.
    if (a.owner && a.owner == b.owner) return false;
    if (a.dynamic || b.dynamic || a.collidesLikeDynamic || b.collidesLikeDynamic) return true;
    // Here neither side is dynamic: a static trigger meets a kinematic body's collider, but two
    // ownerless triggers never meet.
    return (a.trigger || b.trigger) && (a.owner || b.owner);
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (a && b) return TagsMayTouch(*a, *b);
    // An untagged object falls back to Bullet's own group and mask test, which must agree in both
    // directions.
    return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
           (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
}

void InstallBulletHooks() {
    gCompoundChildShapePairCallback = ChildLayersCollide;
    gCompoundCompoundChildShapePairCallback = ChildLayersCollide;
    gCalculateCombinedFrictionCallback = AverageFriction;
    gCalculateCombinedRestitutionCallback = AverageRestitution;
}

}  // namespace engine::physics_detail
