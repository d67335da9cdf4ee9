#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Scene;

// The frame's two big buffers follow its size: a phone-sized frame takes fewer samples (or,
// where the driver has no fewer, none and its edges smoothed after drawing) and a smaller
// shadow map than a full-HD one. The values here are the most any frame takes.
struct RendererConfig {
    int msaaSamples = 4;       // 0 or 1: no multisampling
    int shadowMapSize = 2048;  // texels a side
    std::string fontPath;      // TrueType file for world labels; empty: the default font
    std::string glyphFolder;   // where baked glyphs are kept between runs; empty: baked every run
};

// Counters of the last Render, for benchmarks and the developer panel.
struct RenderStats {
    int drawCalls = 0;  // every draw, shadow pass included
    int shadowDrawCalls = 0;
    int triangles = 0;  // drawn in the main pass
    int shadowTriangles = 0;
    int instances = 0;  // mesh instances drawn in the main pass
    int culled = 0;     // mesh renderers outside the view
    int particles = 0;
    int samples = 0;             // multisampling of the frame as the driver made it (0: none)
    bool edgeSmoothing = false;  // the frame's edges smoothed after drawing instead
    int shadowMapSide = 0;       // texels
};

// Draws a scene through OpenGL 3.3 core with shaders that OpenGL ES 3.0 can run. Rules:
// - Needs the current GL context (Window::Create leaves it current); one per context.
// - Render(scene, size) draws the main camera's view into an off-screen frame of `size` pixels:
//   backdrop, shadow-mapped lit meshes by render queue (instanced by mesh and material),
//   trails, transparent meshes and sprites back to front, particles, labels, the screen canvases,
//   then the overlay.
//   A scene without a camera gives just the backdrop.
// - Present(...) copies the last frame into the window's back buffer inside the viewport and
//   paints the bars black; Window::SwapBuffers shows it.
// - Screenshot and ReadPixels read the last frame (not the window), any time after Render.
class Renderer {
  public:
    static std::unique_ptr<Renderer> Create(const RendererConfig& config = {}, std::string* error = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render(const Scene& scene, glm::ivec2 size);
    void Present(glm::ivec2 drawableSize, const glm::ivec4& viewport);
    // PNG of the last frame; false (and nothing written) without a frame or on a write error.
    bool Screenshot(const std::string& path) const;
    // RGBA bytes of the last frame, top row first; empty without a frame.
    std::vector<std::uint8_t> ReadPixels(glm::ivec2* size = nullptr) const;

    const RenderStats& stats() const;
    // One line when the game's font could not be found (text then falls back to another font, or
    // to none); empty otherwise.
    const std::string& fontProblem() const;
    // Called after the scene with the frame bound (viewport = the frame, depth cleared): the
    // screen canvas and the developer panel draw here.
    void SetOverlay(std::function<void(glm::ivec2 size)> overlay);

  private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
