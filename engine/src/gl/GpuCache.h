#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;
    std::uint32_t revision = 0;
    std::weak_ptr<const Mesh> owner;
};

struct GpuTexture {
    GLuint texture = 0;
    std::uint32_t revision = 0;
    std::weak_ptr<const Texture> owner;
};

// GPU copies of meshes and textures, keyed by their ids, refreshed when their revision
// changes and freed once the CPU object is gone (Collect).
class GpuCache {
  public:
    // Each mesh VAO also enables the instance attributes 3..7, read from `instanceBuffer` at the
    // offset that BindInstances sets.
    explicit GpuCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
    GLuint Get(const std::shared_ptr<Texture>& texture);
    // Points the bound mesh VAO's instance attributes at byte `offset` of the instance buffer.
    void BindInstances(std::size_t offset) const;
    void Collect();

    static constexpr int kInstanceStride = 80;  // mat4 model + vec4 colour

  private:
    GLuint instanceBuffer_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace engine::gl
