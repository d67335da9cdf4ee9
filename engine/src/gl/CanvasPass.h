#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include "engine/gl/GlApi.h"

#include "engine/canvas/Canvas.h"
#include "gl/GlShader.h"

namespace engine {

class Scene;

namespace gl {

class CanvasFontMetrics;
class FontAtlas;
class GpuCache;

struct CanvasVertex {
    glm::vec2 position;  // frame pixels, y up
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec2 local;    // pixels from the element's centre, along its own axes
    glm::vec4 shape;    // half size (pixels), corner radius (pixels), mode (0 image, 1 text, 2 ball, 3 plain)
    glm::vec4 fill;     // radial on, fill amount, text outline threshold; a ball's gloss, rim, yaw
    glm::vec4 outline;  // text outline colour; a ball's emission
};

// Draws the scene's canvases over the frame, after the world: every element in draw order,
// batched while the sprite stays the same. Text samples the font atlas on a unit of its own, and
// plain quads sample nothing, so neither splits a batch.
// Needs the renderer's GL context.
class CanvasPass {
  public:
    CanvasPass();
    ~CanvasPass();
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    bool Init(std::string* error);
    // Draws into the bound frame of `size` pixels; text needs `font` (null: no text). Returns
    // the number of draw calls.
    int Draw(const Scene& scene, glm::ivec2 size, const FontAtlas* font, GpuCache& cache, GLuint white);

  private:
    struct Batch {
        GLuint texture = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    // One quad of an element: `area` (element units) cut from its rectangle `rect`.
    struct Quad {
        CanvasRect area;
        glm::vec2 uvMin{0.0f}, uvMax{1.0f};  // uv rows run down the image
        glm::vec4 color{1.0f};
        glm::vec4 shape{0.0f};
        glm::vec4 fill{0.0f};
        glm::vec4 outline{0.0f};
    };

    void AddImage(const CanvasDrawItem& item, GpuCache& cache);
    void AddText(const CanvasDrawItem& item, const FontAtlas& font, GpuCache& cache);
    void AddBall(const CanvasDrawItem& item, GpuCache& cache, GLuint white);
    // The scene's light and ambient as the balls see them, in the main camera's axes.
    void SetBallLighting(const Scene& scene);
    void AddQuad(const CanvasDrawItem& item, const Quad& quad, GLuint texture);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::unique_ptr<CanvasFontMetrics> metrics_;
    const FontAtlas* metricsFont_ = nullptr;
    std::vector<CanvasVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace gl
}  // namespace engine
