#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include "engine/gl/GlApi.h"

namespace engine::gl {

class GlProgram;

// The off-screen frame: a colour + depth target drawn into, resolved into a plain colour texture
// that is shown, read back and saved. Two ways to smooth the edges of the scene:
// - multisampled: the scene and the screen canvas draw into multisampled buffers, which
//   Resolve blits into the shown texture;
// - edge smoothing (for frames drawn without multisampling): the scene draws into a plain
//   texture; FinishScene smooths its edges into the shown texture and leaves that bound, so the
//   canvas draws its text sharp over it.
class FrameTarget {
  public:
    explicit FrameTarget(int samples) : samples_(samples > 1 ? samples : 0) {}
    ~FrameTarget();
    // The fewest samples above one the driver's multisampled colour buffers take (2 when it
    // does not say); needs the current GL context.
    static int FewestSamples();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the drawing target at `size`, (re)making the buffers when the size or the way to
    // smooth edges changed.
    void BeginDraw(glm::ivec2 size);
    // Samples of the buffers made from the next BeginDraw on; 0 or 1: no multisampling.
    void SetSamples(int samples) { samples_ = samples > 1 ? samples : 0; }
    // Edge smoothing instead of multisampling from the next BeginDraw on.
    void SetEdgeSmoothing(bool on) { smoothing_ = on; }
    // What the driver gave for the last count asked (it may round up); 0 without multisampling.
    int samples() const { return madeSamples_; }
    bool edgeSmoothing() const { return madeSmoothing_; }
    // After the scene, before the canvas: with edge smoothing, the smoothed scene goes into the
    // shown texture, which stays bound for the rest of the frame.
    void FinishScene();
    // The end of the frame: the multisample resolve into the shown texture.
    void Resolve();
    void BlitTo(GLuint framebuffer, const glm::ivec4& rect) const;
    std::vector<std::uint8_t> Read(glm::ivec2* size) const;
    bool hasFrame() const { return hasFrame_; }
    glm::ivec2 size() const { return size_; }

  private:
    void Release();
    void Smooth();

    int samples_;
    bool smoothing_ = false;
    int madeSamples_ = -1;  // of the buffers as made; -1 before any
    int askedSamples_ = -1;
    bool madeSmoothing_ = false;
    glm::ivec2 size_{0};
    GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
    GLuint drawTexture_ = 0;  // the scene's colour while smoothing edges
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
    std::unique_ptr<GlProgram> smoothProgram_;  // made at the first smoothed frame
    GLuint screenVao_ = 0;
    bool smoothBroken_ = false;  // the program would not build: the scene is copied as it is
    bool sceneFinished_ = false;
    bool hasFrame_ = false;
};

}  // namespace engine::gl
