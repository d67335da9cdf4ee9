#pragma once
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// The convex hull of a point cloud in the object's local space. With no points it touches nothing.
class ConvexHullCollider : public Collider {
  public:
    explicit ConvexHullCollider(std::vector<glm::vec3> points = {}) : points_(std::move(points)) {}

    ColliderShape shape() const override { return ColliderShape::ConvexHull; }
    const std::vector<glm::vec3>& points() const { return points_; }

  private:
    std::vector<glm::vec3> points_;
};

}  // namespace engine
