#include "SphereHullAlgorithm.h"

#include <new>

#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>

#include "HullShape.h"

namespace engine::physics_detail {

namespace {

// Room for the rounding of both the plane bound and Bullet's own distance, far above either.
constexpr btScalar kSlack = 0.05f;

}  // namespace

SphereHullAlgorithm::SphereHullAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1,
                                         const btConvexConvexAlgorithm::CreateFunc& like)
    : btConvexConvexAlgorithm(info.m_manifold, info, body0, body1, like.m_pdSolver,
                              like.m_numPerturbationIterations, like.m_minimumPointsPerturbationThreshold),
      ownContacts_(info.m_manifold == nullptr) {}

// The dispatcher's pool slots are as big as its largest pair test, a convex-concave one at least
// (the default configuration sizes them so): this one must fit a slot. On a 64-bit machine the
// flag lies in the convex test's tail padding; on a 32-bit one it makes the object a little larger.
static_assert(sizeof(SphereHullAlgorithm) <= sizeof(btConvexConcaveCollisionAlgorithm));

btCollisionAlgorithm* SphereHullAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereHullAlgorithm));
    return new (memory) SphereHullAlgorithm(info, body0, body1, like);
}

std::unique_ptr<SphereHullAlgorithm::CreateFunc> SphereHullAlgorithm::Register(
    btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher) {
    const auto* convex = dynamic_cast<const btConvexConvexAlgorithm::CreateFunc*>(
        configuration.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE));
    if (!convex || convex->m_numPerturbationIterations != 0) return nullptr;
    auto maker = std::make_unique<CreateFunc>(*convex);
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, maker.get());
    dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, maker.get());
    return maker;
}

void SphereHullAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo& info, btManifoldResult* result) {
    // The full test makes the pair's manifold on its first run.
    const btPersistentManifold* manifold = getManifold();
    if (!ownContacts_ || !manifold) {
        btConvexConvexAlgorithm::processCollision(body0, body1, info, result);
        return;
    }
    const bool sphereFirst = body0->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* ball = sphereFirst ? body0 : body1;
    const btCollisionObjectWrapper* hullSide = sphereFirst ? body1 : body0;
    const auto& sphere = static_cast<const btSphereShape&>(*ball->getCollisionShape());
    const auto& hull = static_cast<const HullShape&>(*hullSide->getCollisionShape());
    // Bullet adds a point when the surfaces, margins included, come within the breaking
    // threshold; the ball's centre is its core and the radius its margin.
    const btScalar reach = sphere.getMargin() + hull.getMargin() + manifold->getContactBreakingThreshold() +
                           result->m_closestPointDistanceThreshold + kSlack;
    const btVector3 centre = hullSide->getWorldTransform().invXform(ball->getWorldTransform().getOrigin());
    if (!(hull.DistanceAtLeast(centre) > reach)) {
        btConvexConvexAlgorithm::processCollision(body0, body1, info, result);
        return;
    }
    result->setPersistentManifold(const_cast<btPersistentManifold*>(manifold));
    result->refreshContactPoints();
}

}  // namespace engine::physics_detail
