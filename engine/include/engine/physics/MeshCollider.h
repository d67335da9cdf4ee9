#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh (three indices a triangle, both faces solid) for static and kinematic geometry.
// On a dynamic Rigidbody it acts as the convex hull of its vertices. Triangles with an index out
// of range are skipped; a mesh with no valid triangle touches nothing.
class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    MeshCollider(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices)
        : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

    ColliderShape shape() const override { return ColliderShape::Mesh; }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
        vertices_ = std::move(vertices);
        indices_ = std::move(indices);
        MarkShapeChanged();
    }

  private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
