/*
 * Uploads meshes and textures to OpenGL when they are first asked for and hands back the stored
 * objects until the source's revision changes. Both Get methods find an entry by id, create GL
 * names if it has none, refill the storage and then note the revision. Entries hold weak
 * references, so the cache does not keep a source alive; Collect frees the GL objects of sources
 * that are gone. All of it needs a current GL context.
 */
#include "gl/GpuCache.h"

#include <cstddef>

#include "gl/MipChain.h"

namespace engine::gl {

namespace {
void Release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    m = {};
}

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
}  // namespace

GpuCache::~GpuCache() {
    for (auto& [id, m] : meshes_) Release(m);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.texture);
}

const GpuMesh& GpuCache::Get(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& m = meshes_[mesh->id()];
    // The vao test comes first because a new entry has revision 0, which the mesh's own revision
    // might equal. The returned reference survives later insertions into the unordered_map, but
    // not the erasing of its entry in Collect.
    if (m.vao && m.revision == mesh->revision()) return m;
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
        // The VAO records this binding, so binding the VAO alone brings the index buffer back for
        // later uploads and draws.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint i = 3; i <= 7; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribDivisor(i, 1);
        }
        BindInstances(0);
    } else {
        glBindVertexArray(m.vao);
    }
    // On the creation path BindInstances has left the instance buffer bound; without this line the
    // vertices would overwrite it.
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Vertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(mesh->indices().size());
    m.revision = mesh->revision();
    m.owner = mesh;
    return m;
}

void GpuCache::BindInstances(std::size_t offset) const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The matrix takes four vec4 attributes, one per column: with offset 160 they start at 160,
    // 176, 192 and 208, and the colour at 224.
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(offset + 16 * i));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(offset + 64));
}

GLuint GpuCache::Get(const std::shared_ptr<Texture>& texture) {
    GpuTexture& t = textures_[texture->id()];
    if (t.texture && t.revision == texture->revision()) return t.texture;
    if (!t.texture) glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    const bool linear = texture->filter() == Texture::Filter::Linear;
    if (linear) {
        MipChain mips(texture->width(), texture->height(), 4);
        mips.Update(texture->pixels().data(), 0, texture->height());
        mips.UploadAll(GL_RGBA8, GL_RGBA);
    }
    // A mipmapping filter needs the full chain uploaded above, or the texture is incomplete;
    // nearest reads level 0 alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture->wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t.revision = texture->revision();
    t.owner = texture;
    return t.texture;
}

void GpuCache::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            // The entry holds the cache's only copy of the GL names, so they are deleted before it
            // is erased.
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
