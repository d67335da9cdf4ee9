#pragma once
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine::gl {

// The off-screen frame: a multisampled colour + depth target drawn into, resolved into a plain
// colour texture that is shown, read back and saved.
class FrameTarget {
  public:
    explicit FrameTarget(int samples) : samples_(samples > 1 ? samples : 0) {}
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the drawing target at `size`, (re)making the buffers when the size or the sample
    // count changed.
    void BeginDraw(glm::ivec2 size);
    // Samples of the buffers made from the next BeginDraw on; 0 or 1: no multisampling.
    void SetSamples(int samples) { samples_ = samples > 1 ? samples : 0; }
    // What the driver gave for the last count asked (it may round up).
    int samples() const { return madeSamples_; }
    // Multisample resolve into the shown texture.
    void Resolve();
    void BlitTo(GLuint framebuffer, const glm::ivec4& rect) const;
    std::vector<std::uint8_t> Read(glm::ivec2* size) const;
    bool hasFrame() const { return hasFrame_; }
    glm::ivec2 size() const { return size_; }

  private:
    void Release();

    int samples_;
    int madeSamples_ = -1;  // of the buffers as made; -1 before any
    int askedSamples_ = -1;
    glm::ivec2 size_{0};
    GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
    bool hasFrame_ = false;
};

}  // namespace engine::gl
