#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (0 = x, 1 = y, 2 = z); `height` is the full length, caps
// included, so a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
  public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1)
        : radius_(radius), height_(height), direction_(direction) {}

    ColliderShape shape() const override { return ColliderShape::Capsule; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetRadius(float radius) {
        radius_ = radius;
        MarkShapeChanged();
    }
    void SetDirection(int direction) {
        direction_ = direction;
        MarkShapeChanged();
    }

  private:
    float radius_;
    float height_;
    int direction_;
};

}  // namespace engine
