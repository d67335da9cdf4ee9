#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; under non-uniform scale its radius follows the largest axis.
class SphereCollider : public Collider {
  public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}

    ColliderShape shape() const override { return ColliderShape::Sphere; }
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        MarkShapeChanged();
    }

  private:
    float radius_;
};

}  // namespace engine
