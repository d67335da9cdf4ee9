#pragma once
#include <memory>

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Bullet's convex test for a ball and a hull (a HullShape), which first asks the hull's planes
// whether the ball is too far outside to touch: then the test could add no contact, and keeping
// the pair's contacts up to date is all that is left. Balls falling past the ring's landing
// pieces are most of these pairs.
class SphereHullAlgorithm : public btConvexConvexAlgorithm {
  public:
    SphereHullAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                        const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btConvexConvexAlgorithm::CreateFunc& like);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

    // Makes these with the settings of `like`, the world's own convex pair maker, which must not
    // perturb poses for more points: the bound does not cover those.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(const btConvexConvexAlgorithm::CreateFunc& like) : like(like) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
        const btConvexConvexAlgorithm::CreateFunc& like;
    };

    // Makes ball-hull pairs use this test in `dispatcher`, if `configuration`'s convex test is one
    // it covers; the maker returned must live as long as the dispatcher.
    static std::unique_ptr<CreateFunc> Register(btCollisionConfiguration& configuration,
                                                btCollisionDispatcher& dispatcher);

  private:
    // Whether the pair keeps its own contacts (not a compound child's shared ones), which the
    // shortcut refreshes as the full test would.
    bool ownContacts_;
};

}  // namespace engine::physics_detail
