/*
 * Holds the offscreen buffers a frame is drawn into and turns them into one plain picture to show
 * or read back. BeginDraw makes the buffers when needed and binds them, Resolve brings the result
 * into the resolve texture, and BlitTo and Read take it from there. Edges are softened either by
 * multisampling, averaged in a blit, or by a shader pass over a single-sampled texture. In the
 * second case FinishScene may come before Resolve, so that later drawing lands on the smoothed
 * picture. The destructor makes GL calls too, so the context must still be current.
 */
#include "gl/FrameTarget.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gl/GlShader.h"
#include "gl/Shaders.h"

namespace engine::gl {

// The smallest multisample count the driver offers for RGBA8, never below 1. Where it can't be
// asked or lists none, 2 is assumed.
int FrameTarget::FewestSamples() {
#ifdef __EMSCRIPTEN__
    const bool canAsk = true;  // WebGL2 is OpenGL ES 3.0, which answers
#else
    const bool canAsk = epoxy_is_desktop_gl() ? epoxy_gl_version() >= 42 ||
                                                    epoxy_has_gl_extension("GL_ARB_internalformat_query")
                                              : epoxy_gl_version() >= 30;
#endif
    GLint count = 0;
    if (canAsk) glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &count);
    if (count <= 0) return 2;
    std::vector<GLint> counts(static_cast<std::size_t>(count));
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, count, counts.data());
    return std::max(*std::min_element(counts.begin(), counts.end()), 1);
}

FrameTarget::~FrameTarget() {
    Release();
    if (screenVao_) glDeleteVertexArrays(1, &screenVao_);
}

// GL ignores the name 0 in these deletes, so this also works before anything is made and for the
// buffers the current mode doesn't use.
void FrameTarget::Release() {
    glDeleteFramebuffers(1, &drawFbo_);
    glDeleteRenderbuffers(1, &drawColor_);
    glDeleteRenderbuffers(1, &drawDepth_);
    glDeleteTextures(1, &drawTexture_);
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteTextures(1, &resolveColor_);
    drawFbo_ = drawColor_ = drawDepth_ = drawTexture_ = resolveFbo_ = resolveColor_ = 0;
}

void FrameTarget::BeginDraw(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    const int samples = smoothing_ ? 0 : samples_;
    // Compares with the samples asked for, not those made: a driver may turn 2 into 4, and
    // comparing with 4 would rebuild the buffers every frame.
    if (size != size_ || !resolveFbo_ || samples != askedSamples_ || smoothing_ != madeSmoothing_) {
        Release();
        size_ = size;
        askedSamples_ = samples;
        madeSmoothing_ = smoothing_;
        // The old picture went with its texture, so BlitTo and Read give nothing until the next
        // Resolve.
        hasFrame_ = false;
        glGenTextures(1, &resolveColor_);
        glBindTexture(GL_TEXTURE_2D, resolveColor_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor_, 0);

        glGenFramebuffers(1, &drawFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        // The smoothing shader has to sample the frame, which a renderbuffer doesn't allow, hence
        // a texture in this mode.
        if (madeSmoothing_) {
            glGenTextures(1, &drawTexture_);
            glBindTexture(GL_TEXTURE_2D, drawTexture_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, drawTexture_, 0);
            madeSamples_ = 0;
        } else {
            glGenRenderbuffers(1, &drawColor_);
            glBindRenderbuffer(GL_RENDERBUFFER, drawColor_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
            glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &madeSamples_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
        }
        glGenRenderbuffers(1, &drawDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, drawDepth_);
        // Must have as many samples as the colour buffer or the framebuffer is incomplete; 0 gives
        // the plain storage that goes with the texture.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
    }
    sceneFinished_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, size_.x, size_.y);
}

// Does nothing when multisampling. Otherwise it smooths the scene and leaves the resolve
// framebuffer bound, which has no depth buffer. The flag matters because Resolve calls this again:
// a second pass would paint over what was drawn since the first.
void FrameTarget::FinishScene() {
    if (!madeSmoothing_ || sceneFinished_) return;
    Smooth();
    sceneFinished_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::Smooth() {
    // Built on first use. A failed build is remembered, so it isn't tried again each frame and the
    // frame is copied unsmoothed instead. Either way this block runs once, and so the vertex array
    // is made once.
    if (!smoothProgram_ && !smoothBroken_) {
        smoothProgram_ = std::make_unique<GlProgram>();
        std::string error;
        if (!smoothProgram_->Build("edge smoothing", shaders::kBackdropVertex, shaders::kEdgeSmoothFragment,
                                   &error)) {
            smoothProgram_.reset();
            smoothBroken_ = true;
        }
        glGenVertexArrays(1, &screenVao_);
    }
    if (!smoothProgram_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glViewport(0, 0, size_.x, size_.y);
    // Whatever the scene's passes left: the screen triangle is drawn whole, as it is.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    smoothProgram_->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, drawTexture_);
    smoothProgram_->Set("uFrame", 0);
    // The step from one pixel to the next in texture coordinates, 1/1280 by 1/720 for a 1280 by
    // 720 frame.
    smoothProgram_->Set("uTexel", 1.0f / glm::vec2(size_));
    glBindVertexArray(screenVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void FrameTarget::Resolve() {
    if (madeSmoothing_) {
        FinishScene();
    } else {
        // Blitting from a multisampled buffer to a plain one averages the samples; GL wants both
        // rectangles to be the same for that.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hasFrame_ = true;
}

// `rect` is x, y, width and height. At equal size the pixels are copied exactly; otherwise they
// are filtered.
void FrameTarget::BlitTo(GLuint framebuffer, const glm::ivec4& rect) const {
    if (!hasFrame_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, rect.x, rect.y, rect.x + rect.z, rect.y + rect.w,
                      GL_COLOR_BUFFER_BIT, size_ == glm::ivec2(rect.z, rect.w) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> FrameTarget::Read(glm::ivec2* size) const {
    if (size) *size = hasFrame_ ? size_ : glm::ivec2(0);
    if (!hasFrame_) return {};
    const std::size_t row = static_cast<std::size_t>(size_.x) * 4;
    std::vector<std::uint8_t> pixels(row * size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run bottom up; images top down.
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < size_.y / 2; ++y) {
        std::uint8_t* a = pixels.data() + row * y;
        std::uint8_t* b = pixels.data() + row * (size_.y - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // Blending can leave any alpha in the frame, so the image is made opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

}  // namespace engine::gl
