// The vertex layout of a mesh as the renderer draws it: every attribute in a buffer of its own,
// whatever instance the draw starts from, so the driver never sees two attributes it could fold
// into one binding (see AttributeStreams.h), and the data in each buffer is that attribute alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/render/Mesh.h"
#include "gl/AttributeStreams.h"
#include "gl/GpuCache.h"
#include "support/OffscreenGl.h"

namespace {

using engine::Mesh;
using engine::Vertex;
using engine::gl::AttributeStreams;
using engine::gl::GpuCache;

// Vertex attributes take the indices below kFirstInstanceAttribute and the instance streams those
// from it on, so a loop from 0 up to this count visits both kinds.
constexpr GLuint kAttributes = GpuCache::kFirstInstanceAttribute + GpuCache::kInstanceStreams;

struct Attribute {
    GLint enabled = 0, buffer = 0, stride = 0, divisor = 0;
    std::uintptr_t offset = 0;
};

// Reads the state of whichever vertex array is bound at the call, so the caller binds one first.
// For an attribute sourced from a buffer, GL hands back the byte offset in the form of a pointer,
// hence the cast at the end.
Attribute Read(GLuint index) {
    Attribute a;
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &a.enabled);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &a.buffer);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &a.stride);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &a.divisor);
    void* pointer = nullptr;
    glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
    a.offset = reinterpret_cast<std::uintptr_t>(pointer);
    return a;
}

// Reads count tightly packed values from the start of the buffer, which must hold at least that
// many bytes: a longer read is a GL error and leaves the zeros the vector began with. The buffer
// stays bound to GL_ARRAY_BUFFER afterwards; that binding is not part of a vertex array, so
// attributes already pointed keep their buffers.
template <class T>
std::vector<T> BufferContents(GLuint buffer, std::size_t count) {
    std::vector<T> values(count);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(T)), values.data());
    return values;
}

class GpuCacheLayout : public testing_support::OffscreenGlSuite {};

TEST_F(GpuCacheLayout, EveryAttributeOfAMeshReadsABufferOfItsOwnFromAnyFirstInstance) {
    // Declared before the cache that is built on it, so it is destroyed after the cache.
    AttributeStreams instances(GpuCache::kInstanceStreams);
    GpuCache cache(instances);
    auto triangle = Mesh::Create(
        "triangle",
        {{{0, 0, 0}, {0, 0, -1}, {0, 0}}, {{1, 0, 0}, {0, 0, -1}, {1, 0}}, {{0, 1, 0}, {0, 0, -1}, {0, 1}}},
        {0, 1, 2});
    auto quad = Mesh::Create("quad",
                             {{{0, 0, 0}, {0, 1, 0}, {0, 0}},
                              {{1, 0, 0}, {0, 1, 0}, {1, 0}},
                              {{1, 0, 1}, {0, 1, 0}, {1, 1}},
                              {{0, 0, 1}, {0, 1, 0}, {0, 1}}},
                             {0, 1, 2, 0, 2, 3});
    // Gathered over both meshes and all three starts; being a set, it counts a buffer met again
    // from another start only once.
    std::set<GLint> meshBuffers;
    for (const auto& mesh : {triangle, quad}) {
        const engine::gl::GpuMesh& gpu = cache.Get(mesh);
        glBindVertexArray(gpu.vao);
        // Pointed as the batches of a frame point it, one after another.
        for (std::size_t first : {std::size_t{0}, std::size_t{7}, std::size_t{2}}) {
            // The starts go up and then down, so an offset added to the previous one instead of
            // replacing it would show: after 7 the next must be 2 items, not 9. No instance data
            // is needed, since the test inspects pointers and draws nothing.
            cache.BindInstances(first);
            // New for each start: the same buffers may come back from one start to the next, but
            // not twice among the attributes of one start.
            std::set<GLint> buffers;
            for (GLuint i = 0; i < kAttributes; ++i) {
                const Attribute a = Read(i);
                SCOPED_TRACE(testing::Message() << mesh->name() << " attribute " << i << " from " << first);
                EXPECT_TRUE(a.enabled);
                EXPECT_NE(a.buffer, 0);
                EXPECT_TRUE(buffers.insert(a.buffer).second) << "shares buffer " << a.buffer;
                const bool instanced = i >= GpuCache::kFirstInstanceAttribute;
                // A divisor of 1 advances the attribute once per instance, 0 once per vertex.
                EXPECT_EQ(a.divisor, instanced ? 1 : 0);
                // Only instance streams move with the start: from instance 7 they begin at 7 * 16
                // = 112 bytes, while vertex data still begins at 0.
                EXPECT_EQ(a.offset, instanced ? first * sizeof(glm::vec4) : 0u);
                if (!instanced) meshBuffers.insert(a.buffer);
            }
        }
        glBindVertexArray(0);
    }
    // Two meshes with positions, normals and uvs make 2 * 3 = 6. Sharing between meshes would give
    // fewer, and a new vertex buffer at a later start would give more.
    EXPECT_EQ(meshBuffers.size(), 6u) << "each mesh has buffers of its own";

    const engine::gl::GpuMesh& quadGpu = cache.Get(quad);
    // The packed read is itself a check: were normals interleaved with positions, positions[1]
    // would come out as the first vertex's normal.
    const auto positions = BufferContents<glm::vec3>(quadGpu.positions, 4);
    const auto normals = BufferContents<glm::vec3>(quadGpu.normals, 4);
    const auto uvs = BufferContents<glm::vec2>(quadGpu.uvs, 4);
    for (std::size_t v = 0; v < 4; ++v) {
        EXPECT_EQ(positions[v], quad->vertices()[v].position) << "vertex " << v;
        EXPECT_EQ(normals[v], quad->vertices()[v].normal) << "vertex " << v;
        EXPECT_EQ(uvs[v], quad->vertices()[v].uv) << "vertex " << v;
    }
}

TEST_F(GpuCacheLayout, StreamsHoldEachItemsValuesInOrder) {
    struct Item {
        glm::vec4 a, b, c;
    };
    // One stream for each vec4 member of Item.
    AttributeStreams streams(3);
    // All 24 numbers differ, so a swapped stream or item cannot pass unnoticed: buffer 1 must hold
    // 5 to 8, then 17 to 20.
    const std::vector<Item> items = {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}},
                                     {{13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24}}};
    streams.Upload(items);
    const auto a = BufferContents<glm::vec4>(streams.buffer(0), 2);
    const auto b = BufferContents<glm::vec4>(streams.buffer(1), 2);
    const auto c = BufferContents<glm::vec4>(streams.buffer(2), 2);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(a[i], items[i].a) << "item " << i;
        EXPECT_EQ(b[i], items[i].b) << "item " << i;
        EXPECT_EQ(c[i], items[i].c) << "item " << i;
    }
    // Fewer items later: the streams shrink with them, nothing stale is left to draw from.
    streams.Upload(std::vector<Item>{items[1]});
    // Two items took 32 bytes in each stream; one must leave exactly 16.
    GLint size = 0;
    glBindBuffer(GL_ARRAY_BUFFER, streams.buffer(2));
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    EXPECT_EQ(size, static_cast<GLint>(sizeof(glm::vec4)));
    // The second item is the one uploaded again, so a stale first element (9 to 12) cannot be
    // mistaken for the new one (21 to 24).
    EXPECT_EQ(BufferContents<glm::vec4>(streams.buffer(2), 1)[0], items[1].c);
}

}  // namespace
