/*
 * Surrounds a hull's points with outward planes, so that a distance bound costs one dot product
 * per plane. UpdateBounds builds them from the six axis directions and, for small hulls, from
 * triples of points. They are computed from scaled points, which is why setLocalScaling rebuilds
 * them; DistanceAtLeast only reads the result.
 */
#include "HullShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

// Hulls of more points get their box's planes only: the search for their faces grows with the
// fourth power of the count.
constexpr int kMaxFaceSearchPoints = 16;

}  // namespace

void HullShape::setLocalScaling(const btVector3& scaling) {
    btConvexHullShape::setLocalScaling(scaling);
    UpdateBounds();
}

void HullShape::UpdateBounds() {
    planes_.clear();
    const int count = getNumPoints();
    if (count == 0) return;
    auto addPlane = [&](btVector3 normal) {
        const btScalar length = normal.length();
        // Written as a negation so that a NaN length is rejected too.
        if (!(length > btScalar(1e-6))) return;
        normal /= length;
        // Normals within about a quarter of a degree count as one plane. Skipping one can only
        // loosen the bound, since each kept plane still has all points behind it.
        for (const Plane& plane : planes_)
            if (plane.normal.dot(normal) > btScalar(0.99999)) return;
        btScalar offset = -std::numeric_limits<btScalar>::max();
        for (int i = 0; i < count; ++i) offset = std::max(offset, normal.dot(getScaledPoint(i)));
        planes_.push_back({normal, offset});
    };
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 direction(0, 0, 0);
        direction[axis] = 1;
        addPlane(direction);
        addPlane(-direction);
    }
    // At the limit of 16 points there are 560 triples, each tested against all 16 points.
    if (count > kMaxFaceSearchPoints) return;
    // A face's plane has every point on one side of it: the planes through three points that do.
    btScalar extent = 0;
    for (int i = 0; i < count; ++i) extent = std::max(extent, getScaledPoint(i).length());
    const btScalar tolerance = btScalar(1e-5) * (1 + extent);
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            for (int k = j + 1; k < count; ++k) {
                const btVector3 a = getScaledPoint(i);
                btVector3 normal = (getScaledPoint(j) - a).cross(getScaledPoint(k) - a);
                const btScalar length = normal.length();
                if (!(length > btScalar(1e-9) * (1 + extent * extent))) continue;
                normal /= length;
                const btScalar at = normal.dot(a);
                bool above = false;
                bool below = false;
                for (int p = 0; p < count; ++p) {
                    const btScalar d = normal.dot(getScaledPoint(p)) - at;
                    above = above || d > tolerance;
                    below = below || d < -tolerance;
                }
                // For a flat hull both tests pass on the plane of its points, which then goes in
                // facing both ways.
                if (!above) addPlane(normal);
                if (!below) addPlane(-normal);
            }
        }
    }
}

btScalar HullShape::DistanceAtLeast(const btVector3& local) const {
    btScalar distance = -std::numeric_limits<btScalar>::max();
    // For a box of half-size 1 and the point (3, 2, 0), the x plane gives 2 and the y plane 1; the
    // result 2 stays below the true distance of about 2.24. With no planes the result is hugely
    // negative, which reads as possibly inside.
    for (const Plane& plane : planes_) distance = std::max(distance, plane.normal.dot(local) - plane.offset);
    return distance;
}

}  // namespace engine::physics_detail
