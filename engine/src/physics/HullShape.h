#pragma once
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// A convex hull that also keeps planes bounding its points from outside: the distance of a point
// beyond one of them is a lower bound on its distance from the hull, found without the iterations
// of a convex test. Every hull a PhysicsWorld builds is one of these.
class HullShape : public btConvexHullShape {
  public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    // The bounds follow the points: call once they are all added.
    void UpdateBounds();
    void setLocalScaling(const btVector3& scaling) override;

    // How far `local` (in the shape's space) is at least from the hull of the points, margin
    // excluded; zero or less when it may be inside.
    btScalar DistanceAtLeast(const btVector3& local) const;

  private:
    struct Plane {
        btVector3 normal;  // unit, outwards
        btScalar offset;   // the greatest projection of a point on the normal
    };
    std::vector<Plane> planes_;
};

}  // namespace engine::physics_detail
