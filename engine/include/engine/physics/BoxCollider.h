#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's local space.
class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : size_(size) {}

    ColliderShape shape() const override { return ColliderShape::Box; }
    // Full edge lengths before scaling.
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size) {
        size_ = size;
        MarkShapeChanged();
    }

  private:
    glm::vec3 size_;
};

}  // namespace engine
