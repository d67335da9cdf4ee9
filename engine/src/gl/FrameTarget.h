#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include "engine/gl/GlApi.h"

namespace engine::gl {

// The off-screen frame: a multisampled colour + depth target drawn into, resolved into a plain
// colour texture that is shown, read back and saved.
class FrameTarget {
  public:
    explicit FrameTarget(int samples) : samples_(samples > 1 ? samples : 0) {}
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the drawing target at `size`, (re)making the buffers when the size changed.
    void BeginDraw(glm::ivec2 size);
    // Multisample resolve into the shown texture.
    void Resolve();
    void BlitTo(GLuint framebuffer, const glm::ivec4& rect) const;
    std::vector<std::uint8_t> Read(glm::ivec2* size) const;
    bool hasFrame() const { return hasFrame_; }
    glm::ivec2 size() const { return size_; }

  private:
    void Release();

    int samples_;
    glm::ivec2 size_{0};
    GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
    bool hasFrame_ = false;
};

}  // namespace engine::gl
