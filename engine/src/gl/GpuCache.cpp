/*
 * Copies CPU meshes and textures to GL on first use and again when their revision no longer
 * matches the stored one. Both Get overloads work alike: find the entry by id, return at once if
 * it is current, otherwise refill the same GL objects. An entry holds only a weak_ptr, so the
 * cache never keeps a mesh or texture alive, and Collect finds the expired ones and frees their GL
 * names. A GL context must be current in all of it, the destructor included.
 */
#include "gl/GpuCache.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "gl/MipChain.h"

namespace engine::gl {

namespace {
void Release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    GLuint buffers[] = {m.positions, m.normals, m.uvs, m.ebo};
    glDeleteBuffers(4, buffers);
    m = {};
}

// One attribute of every vertex, gathered into a buffer of its own.
template <class T>
void UploadAttribute(GLuint buffer, const std::vector<Vertex>& vertices, T Vertex::*member) {
    std::vector<T> values;
    values.reserve(vertices.size());
    for (const Vertex& v : vertices) values.push_back(v.*member);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
                 GL_STATIC_DRAW);
}
}  // namespace

GpuCache::~GpuCache() {
    for (auto& [id, m] : meshes_) Release(m);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.texture);
}

const GpuMesh& GpuCache::Get(const std::shared_ptr<Mesh>& mesh) {
    // Indexing makes an empty entry for a new id. Its revision of 0 could equal the mesh's own, so
    // the test below asks for a VAO as well.
    GpuMesh& m = meshes_[mesh->id()];
    if (m.vao && m.revision == mesh->revision()) return m;
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        GLuint buffers[4];
        glGenBuffers(4, buffers);
        m.positions = buffers[0];
        m.normals = buffers[1];
        m.uvs = buffers[2];
        m.ebo = buffers[3];
        glBindVertexArray(m.vao);
        const struct {
            GLuint buffer;
            GLint components;
        } attributes[] = {{m.positions, 3}, {m.normals, 3}, {m.uvs, 2}};
        for (GLuint i = 0; i < std::size(attributes); ++i) {
            glBindBuffer(GL_ARRAY_BUFFER, attributes[i].buffer);
            glEnableVertexAttribArray(i);
            // The VAO remembers the buffer bound at this call. A later revision refills the same
            // buffer names, so the attributes are set up only once.
            glVertexAttribPointer(i, attributes[i].components, GL_FLOAT, GL_FALSE, 0, nullptr);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        instances_.Enable(kFirstInstanceAttribute);
    } else {
        // The element buffer binding belongs to the VAO, so the index upload below reaches m.ebo
        // only while this VAO is bound.
        glBindVertexArray(m.vao);
    }
    UploadAttribute(m.positions, mesh->vertices(), &Vertex::position);
    UploadAttribute(m.normals, mesh->vertices(), &Vertex::normal);
    UploadAttribute(m.uvs, mesh->vertices(), &Vertex::uv);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    // A refresh leaves no VAO bound, so callers bind the returned one after Get, not before.
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(mesh->indices().size());
    m.revision = mesh->revision();
    m.owner = mesh;
    return m;
}

void GpuCache::BindInstances(std::size_t first) const {
    instances_.Point(kFirstInstanceAttribute, first);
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
    // GL's default minifying filter expects mipmaps. A nearest texture gets none here, so it needs
    // GL_NEAREST to be complete and sampled at all.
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
        // The GL names go before the entry that holds them, and erase hands back the next
        // iterator, so the loop steps forward only when nothing was erased.
        if (it->second.owner.expired()) {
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
