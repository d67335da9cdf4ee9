/*
 * Splits interleaved per-instance vec4s into one GL buffer per attribute. Upload fills the
 * buffers, Enable sets up the bound vertex array, and Point moves it to another first item between
 * draws.
 */
#include "gl/AttributeStreams.h"

#include <cassert>

namespace engine::gl {

AttributeStreams::AttributeStreams(int count) : buffers_(static_cast<std::size_t>(count)) {
    glGenBuffers(count, buffers_.data());
}

AttributeStreams::~AttributeStreams() {
    glDeleteBuffers(count(), buffers_.data());
}

void AttributeStreams::Upload(const glm::vec4* values, std::size_t items, std::size_t perItem) {
    assert(perItem == buffers_.size());
    gathered_.resize(items);
    for (std::size_t s = 0; s < buffers_.size(); ++s) {
        // Picks one stream out of the interleaved values: with two streams, item 2 of stream 1 is
        // value 5.
        for (std::size_t i = 0; i < items; ++i) gathered_[i] = values[i * perItem + s];
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[s]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(items * sizeof(glm::vec4)),
                     items ? gathered_.data() : nullptr, GL_STREAM_DRAW);
    }
}

void AttributeStreams::Enable(GLuint firstAttribute) const {
    for (GLuint i = 0; i < buffers_.size(); ++i) {
        glEnableVertexAttribArray(firstAttribute + i);
        glVertexAttribDivisor(firstAttribute + i, 1);
    }
    Point(firstAttribute, 0);
}

void AttributeStreams::Point(GLuint firstAttribute, std::size_t firstItem) const {
    // The byte offset makes instance 0 read firstItem, so a batch can start anywhere in the list.
    const auto offset = reinterpret_cast<const void*>(firstItem * sizeof(glm::vec4));
    for (GLuint i = 0; i < buffers_.size(); ++i) {
        // glVertexAttribPointer records the buffer bound at that moment, so each stream is bound
        // before its attribute is pointed.
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[i]);
        glVertexAttribPointer(firstAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), offset);
    }
}

}  // namespace engine::gl
