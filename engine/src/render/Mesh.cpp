/*
 * Stores indexed triangles with a box and a radius derived from their vertices. The filling
 * constructor and Create both end in SetData, which filters the triangles, refreshes the bounds
 * and raises the revision, so these stay in step.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)), id_(NextMeshId()) {
    SetData(std::move(vertices), std::move(indices));
}

std::shared_ptr<Mesh> Mesh::Create(std::string name, std::vector<Vertex> vertices,
                                   std::vector<std::uint32_t> indices) {
    return std::make_shared<Mesh>(std::move(name), std::move(vertices), std::move(indices));
}

void Mesh::SetData(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    indices_.reserve(indices.size());
    const std::size_t n = vertices_.size();
    // Whole triples only, and a triangle with one index out of range is dropped entirely. With 4
    // vertices, 0 1 2, 0 2 4, 3 keeps just 0 1 2.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) continue;
        indices_.insert(indices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    UpdateBounds();
    ++revision_;
}

void Mesh::UpdateBounds() {
    if (vertices_.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        boundingRadius_ = 0.0f;
        return;
    }
    boundsMin_ = boundsMax_ = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
    // Needs the finished box, since distances are taken from boundsCenter(). Comparing squared
    // lengths leaves a single root for the end.
    const glm::vec3 c = boundsCenter();
    float r2 = 0.0f;
    for (const Vertex& v : vertices_) {
        const glm::vec3 d = v.position - c;
        r2 = std::max(r2, glm::dot(d, d));
    }
    boundingRadius_ = std::sqrt(r2);
}

}  // namespace engine
