#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include "engine/gl/GlApi.h"

namespace engine::gl {

// Vertex attributes kept one to a buffer, each a stream of vec4s, for attributes that are pointed
// at a new first element before each draw (instanced data drawn in batches from one list).
//
// Mesa's software rasteriser compiles a vertex fetch for each way the attributes sit in their
// buffers. Attributes that share a buffer it folds into one binding until their vertex array has
// been re-pointed often enough, then reads them apart: interleaved data re-pointed every frame
// changes layout, and costs a driver compile, a few frames into a level. An attribute alone in
// its buffer has nothing to fold, so its layout never changes.
class AttributeStreams {
  public:
    explicit AttributeStreams(int count);
    ~AttributeStreams();
    AttributeStreams(const AttributeStreams&) = delete;
    AttributeStreams& operator=(const AttributeStreams&) = delete;

    int count() const { return static_cast<int>(buffers_.size()); }
    GLuint buffer(int stream) const { return buffers_[static_cast<std::size_t>(stream)]; }

    // Sends `items`, each made of count() vec4s in stream order, to the streams.
    template <class Item>
    void Upload(const std::vector<Item>& items) {
        static_assert(sizeof(Item) % sizeof(glm::vec4) == 0);
        Upload(reinterpret_cast<const glm::vec4*>(items.data()), items.size(),
               sizeof(Item) / sizeof(glm::vec4));
    }
    // Enables attributes `firstAttribute`.. of the bound vertex array, one per stream, advancing
    // once per instance.
    void Enable(GLuint firstAttribute) const;
    // Points those attributes of the bound vertex array at item `firstItem`.
    void Point(GLuint firstAttribute, std::size_t firstItem) const;

  private:
    void Upload(const glm::vec4* values, std::size_t items, std::size_t perItem);

    std::vector<GLuint> buffers_;
    std::vector<glm::vec4> gathered_;  // one stream's values, reused
};

}  // namespace engine::gl
