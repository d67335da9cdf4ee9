#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/gl/GlApi.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "gl/AttributeStreams.h"

namespace engine::gl {

struct GpuMesh {
    GLuint vao = 0;
    GLuint positions = 0, normals = 0, uvs = 0;  // a buffer each (see AttributeStreams)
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
    // Each mesh VAO also enables the instance attributes kFirstInstanceAttribute.., one per
    // stream of `instances` (the model matrix's columns, then the colour), read from the
    // instance that BindInstances sets.
    explicit GpuCache(const AttributeStreams& instances) : instances_(instances) {}
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
    GLuint Get(const std::shared_ptr<Texture>& texture);
    // Points the bound mesh VAO's instance attributes at instance `first` of the streams.
    void BindInstances(std::size_t first) const;
    void Collect();

    static constexpr GLuint kFirstInstanceAttribute = 3;
    static constexpr int kInstanceStreams = 5;  // mat4 model as four columns + vec4 colour

  private:
    const AttributeStreams& instances_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace engine::gl
