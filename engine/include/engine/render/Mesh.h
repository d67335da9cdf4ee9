#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// CPU geometry: indexed triangles, shared between renderers through std::shared_ptr<Mesh>.
// Rules:
// - Front faces: for a triangle (a, b, c), cross(b - a, c - a) points out of the surface, the way
//   its normals point. In our left-handed world that is clockwise as seen from the front.
// - Changing the data bumps revision(); the renderer re-uploads a mesh whose revision changed.
// - id() is unique per mesh for the life of the process; the renderer batches by it.
// - MeshBuilder (MeshBuilder.h) makes the standard shapes.
class Mesh {
  public:
    Mesh();
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    static std::shared_ptr<Mesh> Create(std::string name, std::vector<Vertex> vertices,
                                        std::vector<std::uint32_t> indices);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Replaces the geometry. Indices that point past the vertices are dropped with their triangle.
    void SetData(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    std::size_t triangleCount() const { return indices_.size() / 3; }

    // Axis-aligned bounds in the mesh's own space; zero for an empty mesh.
    const glm::vec3& boundsMin() const { return boundsMin_; }
    const glm::vec3& boundsMax() const { return boundsMax_; }
    glm::vec3 boundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    // Radius of a sphere about boundsCenter() that holds every vertex.
    float boundingRadius() const { return boundingRadius_; }

    std::uint64_t id() const { return id_; }
    std::uint32_t revision() const { return revision_; }

  private:
    void UpdateBounds();

    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    float boundingRadius_ = 0.0f;
    std::uint64_t id_;
    std::uint32_t revision_ = 0;
};

// A coarser copy of a mesh that looks the same while the mesh's bounding sphere spans fewer than
// `belowPixels` pixels (its radius, projected onto the frame's height).
struct DetailLevel {
    std::shared_ptr<Mesh> mesh;
    float belowPixels = 0.0f;
};

}  // namespace engine
